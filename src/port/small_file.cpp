// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/small_file.h"

#include "store/regular_file.h"

namespace quendal::port {

// Passes `limit` to the store's reader and turns every result other than Read into nullopt, so the
// caller cannot tell the failures apart.
std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::size_t limit) {
    std::string content;
    if (store::readRegularFileStart(file, content, limit) != store::FileRead::Read) {
        return std::nullopt;
    }
    return content;
}

} // namespace quendal::port

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace quendal::port {

// The content of a small regular file (the files of /proc and sysfs count as regular), at most `limit`
// bytes; nothing when it cannot be read or is no regular file. As with the program's own files
// (store/regular_file.h), nothing but a regular file is opened: a device under the name is not touched and a
// FIFO does not block.
std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::size_t limit = 65536);

} // namespace quendal::port

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/csv_field.h"

namespace quendal::core {

void appendCsvField(std::string& csv, std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
        csv += text;
        return;
    }
    csv += '"';
    for (const char c : text) {
        if (c == '"') {
            csv += '"';
        }
        csv += c;
    }
    csv += '"';
}

} // namespace quendal::core

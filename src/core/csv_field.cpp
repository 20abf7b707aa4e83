// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/csv_field.h"

#include <algorithm>

namespace quendal::core {

void appendCsvField(std::string& csv, std::string_view text) {
    // A loop rather than find_first_of, which calls memchr for each character of the text.
    const bool plain = std::none_of(text.begin(), text.end(),
                                    [](char c) { return c == ';' || c == '"' || c == '\r' || c == '\n'; });
    if (plain) {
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

void appendCsvText(std::string& csv, std::string_view text) {
    constexpr std::string_view kFormulaStarts = "=+-@\t\r";
    const std::size_t first = text.find_first_not_of(' ');
    const char start = first == std::string_view::npos ? ' ' : text[first];
    if (kFormulaStarts.find(start) != std::string_view::npos || (start >= '0' && start <= '9')) {
        appendCsvField(csv, "'" + std::string(text));
        return;
    }
    appendCsvField(csv, text);
}

} // namespace quendal::core

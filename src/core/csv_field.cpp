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
    // Loops rather than find_first_not_of and find, which call memchr for a text of a few characters.
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ') {
        ++first;
    }
    const char start = first == text.size() ? ' ' : text[first];
    const bool formula =
        start == '=' || start == '+' || start == '-' || start == '@' || start == '\t' || start == '\r';
    if (formula || (start >= '0' && start <= '9')) {
        appendCsvField(csv, "'" + std::string(text));
        return;
    }
    appendCsvField(csv, text);
}

} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/csv_field.h"

#include <algorithm>

namespace quendal::core {

namespace {

// Whether a field holds nothing that needs quotes: the separator, a quote or a line break. A loop rather
// than find_first_of, which calls memchr for each character of the text.
bool needsNoQuotes(std::string_view text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return c == ';' || c == '"' || c == '\r' || c == '\n'; });
}

// Whether a spreadsheet would take the text as a formula or a number. Loops rather than find_first_not_of
// and find, which call memchr for a text of a few characters.
bool looksLikeFormulaOrNumber(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ') {
        ++first;
    }
    const char start = first == text.size() ? ' ' : text[first];
    return start == '=' || start == '+' || start == '-' || start == '@' || start == '\t' || start == '\r' ||
           (start >= '0' && start <= '9');
}

} // namespace

void appendCsvField(std::string& csv, std::string_view text) {
    if (needsNoQuotes(text)) {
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

bool isPlainCsvText(std::string_view text) {
    return !looksLikeFormulaOrNumber(text) && needsNoQuotes(text);
}

void appendCsvText(std::string& csv, std::string_view text) {
    if (looksLikeFormulaOrNumber(text)) {
        appendCsvField(csv, "'" + std::string(text));
        return;
    }
    appendCsvField(csv, text);
}

} // namespace quendal::core

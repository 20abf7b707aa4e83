// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/csv_field.h"

#include "core/csv_plain_text.h"

namespace quendal::core {

namespace {

using csv_detail::looksLikeFormulaOrNumber;
using csv_detail::quoteCharacterBitsOf;

// Whether a field holds nothing that needs quotes: the separator, a quote or a line break.
bool needsNoQuotes(std::string_view text) {
    return quoteCharacterBitsOf(text) == 0;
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

void appendCsvText(std::string& csv, std::string_view text) {
    if (looksLikeFormulaOrNumber(text)) {
        appendCsvField(csv, "'" + std::string(text));
        return;
    }
    appendCsvField(csv, text);
}

} // namespace quendal::core

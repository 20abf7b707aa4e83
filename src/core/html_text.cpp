// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/html_text.h"

namespace quendal::core {

// Builds HTML by appending to the caller's string, one input character at a time. Each character
// is looked at once, so the ampersand of a reference just written is not escaped again: "a<b"
// becomes "a&lt;b".
void appendText(std::string& page, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            page += "&amp;";
            break;
        case '<':
            page += "&lt;";
            break;
        case '>':
            page += "&gt;";
            break;
        case '"':
            page += "&quot;";
            break;
        case '\'':
            page += "&#39;";
            break;
        case '\t':
        case '\n':
            page += c;
            break;
        default:
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
            // there, compare below 0x20 and turn into a blank.
            page += static_cast<unsigned char>(c) < 0x20 || c == '\x7F' ? ' ' : c;
        }
    }
}

void appendTableRow(std::string& page, std::string_view rowClass, std::string_view heading,
                    std::initializer_list<std::string_view> cells) {
    // With a class the tag is left open here and closed below.
    page += rowClass.empty() ? "<tr>" : "<tr class=\"";
    if (!rowClass.empty()) {
        page += rowClass;
        page += "\">";
    }
    page += "<th scope=\"row\">";
    appendText(page, heading);
    page += "</th>";
    for (const std::string_view cell : cells) {
        page += "<td>";
        appendText(page, cell);
        page += "</td>";
    }
    page += "</tr>\n";
}

} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writing text into an HTML page: every text that comes from outside (the log's destinations and
// currencies, the log's path) goes through appendText, so that none of it can become markup.

#include <initializer_list>
#include <string>
#include <string_view>

namespace quendal::core {

// Appends the text with "&", "<", ">", '"' and "'" written as character references, so that it stands
// as text in an element and in a quoted attribute value alike. Control characters other than tab and line
// feed, which HTML does not allow, become blanks.
void appendText(std::string& page, std::string_view text);

// A table row: one heading cell (scope "row") and data cells, each text escaped. `rowClass` may be empty.
void appendTableRow(std::string& page, std::string_view rowClass, std::string_view heading,
                    std::initializer_list<std::string_view> cells);

} // namespace quendal::core

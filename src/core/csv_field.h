// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The CSV of the command line's tables (--report --csv, --tariff --csv): RFC 4180 with ";" between the
// fields, as German spreadsheet programs expect, the decimal comma, lines ending in CR LF, UTF-8.

#include <string>
#include <string_view>

namespace quendal::core {

// Appends a field, quoted when it holds the separator, a quote or a line break.
void appendCsvField(std::string& csv, std::string_view text);

// Appends a text from outside (a destination of the log, a name or the currency of a tariff library) as a
// field that a spreadsheet takes as text: one that begins with "=", "+", "-", "@", a tab or a carriage
// return would be a formula, and one that begins with a digit a number or a date ("0301234567" the number
// 301234567), also after blanks, which spreadsheets pass over. Such a text gets a leading apostrophe, the
// usual mark of text, which LibreOffice shows in front of it. The CSV is for spreadsheets, not for reading
// back.
void appendCsvText(std::string& csv, std::string_view text);

} // namespace quendal::core

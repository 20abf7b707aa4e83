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

} // namespace quendal::core

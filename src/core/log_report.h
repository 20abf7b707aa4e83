// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// quendal --report: the connection log summed up per month and per destination, or its calls as CSV for a
// spreadsheet. Reads the log alone; no instance needs to run.

#include "base/date_time.h"
#include "core/log_report_summary.h"
#include "platform/program_paths.h"
#include "platform/regional_settings.h"
#include "store/log_reader.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::core {

// The calls that began between from and to, both days included; no bound where none is given.
struct ReportPeriod {
    std::optional<CalendarDate> from;
    std::optional<CalendarDate> to;
};
bool withinPeriod(const CalendarDate& date, const ReportPeriod& period);
std::vector<store::LoggedCall> callsWithin(std::vector<store::LoggedCall> calls, const ReportPeriod& period);

// The texts of the report, shared by its text and its page.
// A date as "dd.mm.yy".
std::string shortDate(const CalendarDate& date);
// A sum of durations: minutes and seconds below one hour ("37:00"), hours, minutes and seconds from one
// hour on ("1:46:10"), the hours not cut at a day.
std::string summedDurationText(std::int64_t seconds);
// A destination's name; "(ohne Ziel)" for an empty one.
std::string destinationText(std::string_view name);
// "November 2026".
std::string monthText(int year, int month);
// "Zeitraum: 01.12.26 bis 31.12.26", "Zeitraum: ab ...", "Zeitraum: bis ..."; empty without a bound.
std::string periodText(const ReportPeriod& period);

// The summary: a heading with the log's path (and the period, when one is given); per month, oldest first,
// the calls, the time online and the amount, and within each month the destinations sorted by amount,
// highest first; then the totals. Amounts of different currencies are summed apart.
std::string reportTextOfSummary(const ReportSummary& summary, const std::filesystem::path& log,
                                const ReportPeriod& period);
std::string reportText(const std::vector<store::LoggedCall>& calls, const std::filesystem::path& log,
                       const ReportPeriod& period);

// RFC 4180 CSV with ";" between the fields, as German spreadsheet programs expect: a header row, then one
// row per call (date dd.mm.yyyy, start hh:mm, duration in seconds, destination, the amount as a number with
// the decimal comma, currency), lines ending in CR LF, a field quoted only where it holds ";", a quote or
// a line break. A destination or currency that a spreadsheet would take as a formula or a number (it
// begins with "=", "+", "-", "@", a tab, a carriage return or a digit) begins with an apostrophe, which
// marks it as text.
std::string reportCsv(const std::vector<store::LoggedCall>& calls);
// The CSV's parts, for a caller that writes it as the calls come: the header row, and one call's row.
std::string_view csvHeader();
void appendCsvRow(std::string& csv, const store::LoggedCall& call);

// The lines on standard error for the lines of the log that were not read: each named by its number (the
// first ten of them), then their count. Empty when every line was read.
std::vector<std::string> skippedLinesReport(const store::SkippedLines& skipped,
                                            const std::filesystem::path& log);

} // namespace quendal::core

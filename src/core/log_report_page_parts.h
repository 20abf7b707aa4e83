// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parts of the report's page (core/log_report_page.h): the three charts, each a <figure> with an
// inline SVG, and the texts they share. Every text from the log is escaped (core/html_text.h); the
// figures' data attributes carry the sums in hundredths and seconds, as machines read them.

#include "core/log_report_summary.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quendal::core {

// "DM 34,04"; the amount alone for a log without a currency.
std::string amountText(std::string_view currency, std::int64_t amount);
// "1 Verbindung", "4 Verbindungen".
std::string callsText(std::int64_t calls);

// What opens a chart: the figure of one currency with its data attributes (`attributes` more of them,
// written already, such as data-total="14260"), its caption, and the SVG of that size in its own units,
// named by the title and described by `description`.
struct ChartHead {
    std::string_view chart; // the figure's data-chart
    std::string_view currency;
    std::string attributes;
    std::string title;
    int width = 0;
    int height = 0;
    std::string_view description;
};
void appendChartStart(std::string& page, const ChartHead& head);
// Closes the SVG and the figure.
void appendChartEnd(std::string& page);

// The cost per month of one currency: a column chart per calendar year, from its first to its last month
// with calls in that currency, on one scale for all years; under each column the calls and the time
// online. Its table is the page's table of months and destinations.
void appendMonthCharts(std::string& page, const ReportSummary& summary, std::uint32_t currency);

// The ten destinations of one currency that cost most and the rest as "Übrige": a bar each, then the same
// as a table.
void appendDestinationChart(std::string& page, const ReportSummary& summary, std::uint32_t currency);

// The cost of one currency by the day of the week and the hour in which the calls began: a grid of 7 by
// 24 cells, shaded in five steps of lightness, then the same as a table.
void appendWeekHoursChart(std::string& page, const ReportSummary& summary, std::uint32_t currency);

} // namespace quendal::core

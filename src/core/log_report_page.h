// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// quendal --report --html: the report as one HTML5 page that needs nothing beside itself (no script, no
// other file, no network; the charts are inline SVG, the styles inline CSS), in German, for the screen
// and for A4 paper. It holds the cost per month, the destinations by cost and the hours of the week in
// which the calls began, each as a chart and as a table, and then the table of the text report; every
// figure is a sum of core::summarizeCalls, so the page and the text agree to the Pfennig. Amounts of
// different currencies are charted apart.

#include "core/log_report.h"
#include "store/log_reader.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quendal::core {

std::string reportPageOfSummary(const ReportSummary& summary, const std::filesystem::path& log,
                                const ReportPeriod& period);
std::string reportPage(const std::vector<store::LoggedCall>& calls, const std::filesystem::path& log,
                       const ReportPeriod& period);

} // namespace quendal::core

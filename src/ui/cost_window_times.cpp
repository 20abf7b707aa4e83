// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost window's running times and tariff names.

#include "ui/cost_window.h"
#include "ui/display_format.h"

#include <cmath>

namespace quendal::ui {
namespace {

constexpr double kMillisecondsPerDay = 86400.0 * 1000.0;

} // namespace

void CostWindow::showRemainingTime(const MeterState& meter, DateTime now) {
    // Counted in whole milliseconds, the clock's resolution, so that a moment a whole number of seconds
    // before the unit does not read one second short through rounding of the day fractions.
    const std::int64_t milliseconds = std::llround((meter.nextUnitTime - now) * kMillisecondsPerDay);
    const std::int64_t seconds = milliseconds / 1000 + 1; // cut towards zero
    RestZeitLabel.setText(std::to_string(seconds) + " s");
}

void CostWindow::showOnlineTime(const MeterState& meter, DateTime now) {
    Onlinetimelabel.setText(formatDuration(now - meter.startTime));
}

void CostWindow::showTariffTime(std::string_view timeDesc) {
    Tariflabel.setText(std::string(timeDesc));
}

void CostWindow::showTariffArea(std::string_view areaDesc) {
    ZonenLabel.setText(std::string(areaDesc));
}

} // namespace quendal::ui

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost window's running times and tariff names.

#include "ui/cost_window.h"
#include "ui/display_format.h"

namespace quendal::ui {

void CostWindow::showRemainingTime(const MeterState& meter, Moment now) {
    RestZeitLabel.setText(std::to_string(secondsLeftShown(meter.nextUnitTime - now)) + " s");
}

void CostWindow::showOnlineTime(const MeterState& meter, Moment now) {
    Onlinetimelabel.setText(formatDuration(now - meter.startTime));
}

void CostWindow::showTariffTime(std::string_view timeDesc) {
    Tariflabel.setText(std::string(timeDesc));
}

void CostWindow::showTariffArea(std::string_view areaDesc) {
    ZonenLabel.setText(std::string(areaDesc));
}

} // namespace quendal::ui

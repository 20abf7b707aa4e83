// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the settings dialog shows of the meter state beside its statistics (those come with the cost
// window's amounts).

#include "ui/settings_dialog.h"

namespace quendal::ui {

void SettingsDialog::showWaitForTime(const MeterState& meter) {
    WaitForTimeLabel.setText(std::to_string(meter.waitForTime / 10) + "," +
                             std::to_string(meter.waitForTime % 10));
}

} // namespace quendal::ui

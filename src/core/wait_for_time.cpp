// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/wait_for_time.h"

namespace quendal::core {

// Moves waitForTime by one step per click and stops at 1 and 99. The display is refreshed after
// each click, also when the limit kept the value as it was.
void WaitMoreButtonClick(MeterState& meter, ui::SettingsDialog& settings) {
    if (meter.waitForTime < kLongestWaitForTime) {
        ++meter.waitForTime;
    }
    settings.showWaitForTime(meter);
}

void WaitlessbuttonClick(MeterState& meter, ui::SettingsDialog& settings) {
    if (meter.waitForTime > kShortestWaitForTime) {
        --meter.waitForTime;
    }
    settings.showWaitForTime(meter);
}

} // namespace quendal::core

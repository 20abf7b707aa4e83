// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tracker_handlers.h"

namespace quendal::core {

// Sends clicks on ComSelectBox to the line sensing and those on StartStopButton and mStartStop to
// the same tracker call. The handlers capture references, so tracker and lines must outlive their
// use.
void connectTrackerHandlers(ConnectionTracker& tracker, LineSensing& lines, ui::CostWindow& cost,
                            ui::SettingsDialog& settings) {
    settings.ComSelectBox.onClick = [&lines] {
        lines.choosePort();
    };
    cost.StartStopButton.onClick = [&tracker] {
        tracker.startStopByHand();
    };
    cost.mStartStop.onClick = [&tracker] {
        tracker.startStopByHand();
    };
}

} // namespace quendal::core

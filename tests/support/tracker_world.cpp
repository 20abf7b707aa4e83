// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/tracker_world.h"

#include "core/selection_handlers.h"
#include "core/selection_steps.h"
#include "core/tracker_handlers.h"
#include "core/window_controls.h"
#include "port/port_detection.h"

namespace quendal::testing {

// Wires windows, line sensing and tracker together on fake ports and a manual clock, then lets a
// test move time by hand. The constructor connects the handlers, sets the dialog's hooks and runs
// the port detection; after that tick() does one step at the current time, and passDeadline()
// first moves the clock.
TrackerWorld::TrackerWorld()
    : lines(meter, ports, dialogs, core::portChoiceControls(cost, settings), core::modemLamps(cost),
            cost.Timer, displays),
      tracker(meter, clock, core::connectionControls(cost), core::connectionOptions(settings), windows,
              displays, lines, recorded) {
    meter.lastMinute = 256;
    core::connectTrackerHandlers(tracker, lines, cost, settings);
    core::connectSelectionHandlers({meter, cost, settings, selection, file, areas}, tracker);
    // The settings dialog's show and hide steps, as the program sets them.
    settings.onShow = [this] {
        core::blockStartControls(cost);
    };
    settings.onHide = [this] {
        core::freeStartControls(cost, settings);
    };
    port::detectPorts(meter, ports);
    settings.CDDelay.setText("11"); // the default of the settings load
}

void TrackerWorld::tick() {
    // With no port chosen portBase is 0 and just the release of the hold runs.
    if (meter.portBase != 0) {
        tracker.followConnection(clock.monotonicNow());
    }
    tracker.releaseDetectionHold();
}

void TrackerWorld::passDeadline() {
    // waitForTime counts tenths of a second: 50 moves the clock by 5.0 + 0.1 = 5.1 seconds, just
    // past the deadline.
    clock.advanceSeconds(meter.waitForTime / 10.0 + 0.1);
    tick();
}

} // namespace quendal::testing

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A running program on a chosen port, driven by the fake clock and the tick fired by hand, for the tests
// of the charging that go through the whole program (its tick with the held boxes, its settings dialog,
// its wiring): calls are begun and their selections ended through the connection tracker. The charge
// meter's own tests construct it without a program (support/charging_world.h).

#include "support/charging_times.h"
#include "support/program_fixture.h"

namespace quendal::testing {

class ChargingTest : public ProgramTest, public ChargingTimes {
  protected:
    // Starts the program and chooses a port, so that the tick goes past the date and minute tracking.
    core::Program& running() {
        core::Program& p = program();
        EXPECT_EQ(p.start(), core::Program::StartResult::Running);
        p.settingsDialog().ComSelectBox.setItemIndex(0);
        return p;
    }
    MeterState& meter() { return program().meter(); }
    ui::CostWindow& cost() { return program().costWindow(); }

    // One tick, and then what it handed to the event loop (the boxes of its steps), as the event loop runs
    // it once the tick has returned.
    void tick() {
        program().costWindow().Timer.fire();
        process.runEventLoop();
    }
    // Sets the local clock and ticks.
    void tickAt(LocalDateTime local) {
        clock.set(local);
        tick();
    }

    // A call begun by hand now: its start is now, and the selection window opens.
    void beginCall() { program().connectionTracker().startManual(); }
    // The selection ends now and the first unit is charged.
    void endSelection() { program().connectionTracker().endSelectionWith(core::SelectionEnd::Charge); }
    void cancelSelection() { program().connectionTracker().endSelectionWith(core::SelectionEnd::Cancel); }
    void stopCall() { program().connectionTracker().stopByHand(); }

    // Seconds from the start of the call to its next unit.
    double secondsToNextUnit() { return inSeconds(meter().nextUnitTime - meter().startTime); }
};

} // namespace quendal::testing

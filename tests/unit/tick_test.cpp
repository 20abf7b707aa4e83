// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The tick's steps in their order, through the running program: which steps run in a situation, and
// situations in which the order decides what one tick does.

#include "support/charging_fixture.h"
#include "support/tracker_world.h"

namespace quendal::testing {
namespace {

// Brings the program into a chosen state, fires one tick 0.2 s later and compares what that tick
// alone did with a table row. The rows' arrangements are plain functions handed the fixture, so
// the helpers they call have to be public here. After an arrangement the loop clears the recorded
// port traffic and the labels, ticks, and reads the result from the fake ports, the meter and the
// windows. The rows share one clock and one set of ports, so both are set anew before each row and
// the program is reset after it.
class TickOrder : public ChargingTest {
  public:
    // For the arrangements of the table.
    using ChargingTest::beginCall;
    using ChargingTest::endSelection;
    using ChargingTest::running;
    using ChargingTest::tick;
    using ProgramTest::clock;
    using ProgramTest::ports;
    using ProgramTest::program;

    void raiseLines() { ports.setRegisters(0x3F8, kCallMsr, kCallMcr, kCallLsr); }
    ui::SettingsDialog& settings() { return program().settingsDialog(); }
    ui::SelectionWindow& selection() { return program().selectionWindow(); }
};

// What one tick did: the port probed (step 6), the registers read (step 7), the units charged (steps 5
// and 9), the countdown (11) and the times (10, 12) shown.
struct Outcome {
    std::size_t probes;
    // Works as a flag: 3 stands for at least three register reads, any other value for fewer.
    std::size_t reads;
    int units;
    bool online;
    bool selecting;
    bool costVisible;
    bool countdownShown;
    // Covers the online time, and the remaining time only when no selection is pending: the
    // selecting row has true here, yet its remaining time must stay blank.
    bool timesShown;
};

struct Situation {
    const char* what;
    void (*arrange)(TickOrder&);
    Outcome outcome;
};

TEST_F(TickOrder, EachSituationRunsItsSteps) {
    // Each arrangement ends 0.2 s before the tick, on the fake tariff (units of 90 s in area 0).
    const Situation situations[] = {
        {"no port: only the date and the minute",
         [](TickOrder& t) {
             // A failed ASSERT_EQ leaves only this lambda; the loop still ticks and checks the
             // row.
             ASSERT_EQ(t.program().start(), core::Program::StartResult::Running);
             t.program().showCostWindow();
         },
         {0, 0, 0, false, false, true, false, false}},
        {"offline, shown, hiding off: sampled, never probed",
         [](TickOrder& t) {
             t.running();
             t.program().showCostWindow();
         },
         {0, 3, 0, false, false, true, false, false}},
        {"offline, hidden: probed and shown while a program holds the port",
         [](TickOrder& t) {
             t.running();
             t.ports.openResult = port::kCommAlreadyOpen;
         },
         {1, 3, 0, false, false, true, false, false}},
        {"the settings dialog is open: not probed",
         [](TickOrder& t) {
             t.running();
             t.settings().HideIfPossible.setChecked(true);
             t.program().showCostWindow();
             t.settings().show();
         },
         {0, 3, 0, false, false, true, false, false}},
        {"the lines rise: detected, and its countdown shown in the same tick",
         [](TickOrder& t) {
             t.running();
             t.program().showCostWindow();
             t.raiseLines();
         },
         {0, 3, 0, true, true, true, true, true}},
        {"selecting: not probed, the countdown shown",
         [](TickOrder& t) {
             t.running();
             t.program().showCostWindow();
             t.settings().HideIfPossible.setChecked(true);
             // Without endSelection the selection stays pending, and 0.2 s is well before its
             // deadline.
             t.beginCall();
         },
         {0, 3, 0, true, true, true, true, true}},
        {"the deadline passes with the port free: charged, then stopped and hidden in the same tick",
         [](TickOrder& t) {
             t.running();
             t.program().showCostWindow();
             t.settings().HideIfPossible.setChecked(true);
             t.ports.openResult = port::kCommAlreadyOpen;
             t.beginCall();
             // With the loop's 0.2 s the tick comes 5.2 s into the call, just past the 5 s
             // deadline.
             t.clock.advanceSeconds(5);
             t.ports.openResult = port::kCommNotOpened;
         },
         {1, 3, 1, false, false, false, false, false}},
        {"charging, a unit due: charged and shown",
         [](TickOrder& t) {
             t.running();
             t.program().showCostWindow();
             t.beginCall();
             t.endSelection();
             // 89.8 s and the loop's 0.2 s make 90 s, the moment the second unit falls due.
             t.clock.advanceSeconds(89.8);
         },
         {0, 3, 1, true, false, true, false, true}},
        {"a unit due when the detected call's carrier drops: stopped before the unit",
         [](TickOrder& t) {
             t.running();
             t.program().showCostWindow();
             t.raiseLines();
             t.tick();
             t.endSelection();
             t.clock.advanceSeconds(89.8);
             // 0x30 keeps DSR and CTS but lacks the carrier bit 0x80.
             t.ports.setRegisters(0x3F8, 0x30, kCallMcr, kCallLsr);
         },
         {0, 3, 0, false, false, true, false, false}},
    };
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.what);
        ports = FakePorts{};
        clock.set(at(14, 3, 0));
        s.arrange(*this);
        clock.advanceSeconds(0.2);
        // Cleared only now, as the arrangement may have ticked or opened the port itself.
        ports.reads.clear();
        ports.opens.clear();
        cost().RestZeitLabel.setText("");
        cost().Onlinetimelabel.setText("");
        selection().OKButton.setCaption("");
        // The first unit of a call may be charged already: a total going from 12 to 24 gives 2 - 1
        // = 1 unit for the tick.
        const int unitsBefore = meter().totalAmount / 12;

        tick();

        const Outcome& o = s.outcome;
        EXPECT_EQ(ports.opens.size(), o.probes);
        EXPECT_EQ(ports.reads.size() >= 3, o.reads == 3) << ports.reads.size();
        EXPECT_EQ(meter().totalAmount / 12 - unitsBefore, o.units);
        EXPECT_EQ(meter().online, o.online);
        EXPECT_EQ(meter().selectionPending, o.selecting);
        EXPECT_EQ(cost().visible(), o.costVisible);
        EXPECT_EQ(!selection().OKButton.caption().empty(), o.countdownShown);
        EXPECT_EQ(!cost().Onlinetimelabel.text().empty(), o.timesShown);
        EXPECT_EQ(!cost().RestZeitLabel.text().empty(), o.timesShown && !o.selecting);
        // Comes last because the checks read the running program; they are EXPECTs, so a failed
        // row still gets here.
        resetProgram();
    }
}

} // namespace
} // namespace quendal::testing

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/connection_tracker.h"
#include "support/tracker_world.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quendal::testing {
namespace {

// Drives a tracker through simulated windows, modem lines, port and clock, and checks what each
// event leaves in the meter, the controls and the recorded calls. The arrange functions build on
// one another, from the bare cost window up to a charged call, and the event functions add one
// step on top. A table pairs the two for the state changes, and the tests after it take up single
// rules such as deadlines, the hold and the port probe. Raised or dropped lines take effect at the
// next tick, so a test sets them first and ticks afterwards.
enum class State { NoPort, Offline, Held, Selecting, Charging };

// Gives the words for a failure message. The switch has no default label, so a compiler that
// checks enum switches can point out a new state without its own text.
const char* name(State state) {
    switch (state) {
    case State::NoPort:
        return "No port";
    case State::Offline:
        return "Offline";
    case State::Held:
        return "Offline, held";
    case State::Selecting:
        return "Selecting";
    case State::Charging:
        return "Charging";
    }
    return "?";
}

// Folds the meter's fields into one state, and the order of the tests decides. A zero portBase
// wins over the flags, and selectionPending counts only while online is set. So a meter with a
// port, online false and autoDetected true is Held, whatever selectionPending says.
State stateOf(const MeterState& m) {
    if (m.portBase == 0) {
        return State::NoPort;
    }
    if (!m.online) {
        return m.autoDetected ? State::Held : State::Offline;
    }
    return m.selectionPending ? State::Selecting : State::Charging;
}

// The states, each reached the way a user reaches it, with the cost window shown.
void noPort(TrackerWorld& w) {
    w.cost.show();
}
void offline(TrackerWorld& w) {
    noPort(w);
    w.choosePort(1);
}
void selectingManual(TrackerWorld& w) {
    offline(w);
    w.cost.StartStopButton.click();
}
void selectingDetected(TrackerWorld& w) {
    offline(w);
    w.raiseLines();
    w.tick();
}
void chargingManual(TrackerWorld& w) {
    selectingManual(w);
    w.passDeadline();
}
void chargingDetected(TrackerWorld& w) {
    selectingDetected(w);
    w.passDeadline();
}
// The lines raised in selectingDetected are still up when the button stops the call, and that is
// what makes the result Held and not Offline.
void held(TrackerWorld& w) {
    chargingDetected(w);
    w.cost.StartStopButton.click();
}
// The same button that stopped the call now starts one by hand. The old autoDetected flag stays
// set beside manualStart until the carrier goes.
void selectingManualWhileHeld(TrackerWorld& w) {
    held(w);
    w.cost.StartStopButton.click();
}
void chargingManualWhileHeld(TrackerWorld& w) {
    selectingManualWhileHeld(w);
    w.passDeadline();
}

// The events, as the user, the modem and the tick bring them.
void choosePort1(TrackerWorld& w) {
    w.choosePort(1);
}
void clickStart(TrackerWorld& w) {
    w.cost.StartStopButton.click();
}
void clickMenuEntry(TrackerWorld& w) {
    w.cost.mStartStop.click();
}
void tick(TrackerWorld& w) {
    w.tick();
}
void linesRise(TrackerWorld& w) {
    w.raiseLines();
    w.tick();
}
void carrierWithoutDsr(TrackerWorld& w) {
    w.setLines(0x90, 0x03, 0x60);
    w.tick();
}
void linesDrop(TrackerWorld& w) {
    w.dropLines();
    w.tick();
}
void onlyDcdDrops(TrackerWorld& w) {
    w.setLines(0x30, 0x03, 0x60);
    w.tick();
}
void deviceGone(TrackerWorld& w) { // a USB modem unplugged: every register reads 0
    w.setLines(0, 0, 0);
    w.tick();
}
void clickOk(TrackerWorld& w) {
    w.selection.OKButton.click();
}
void clickCancel(TrackerWorld& w) {
    w.selection.Cancelbutton.click();
}
void passDeadline(TrackerWorld& w) {
    w.passDeadline();
}
// Relies on the world's port answering as free unless told otherwise, so the tick finds nothing
// that uses it and hides the window.
void portFreeWhileHiding(TrackerWorld& w) {
    w.settings.HideIfPossible.setChecked(true);
    w.tick();
}
// The dialog has to be shown before the tick, because its being open is what keeps the tick from
// ending the call and hiding the window.
void portFreeWhileSettingsOpen(TrackerWorld& w) {
    w.settings.HideIfPossible.setChecked(true);
    w.settings.show();
    w.tick();
}
void close(TrackerWorld& w) {
    w.tracker.stopForClose();
}
// The selection disables StartStopButton. Showing and hiding the dialog enables it again while the
// selection is still pending, which is how a click can reach it here.
void clickStopFreedBySettings(TrackerWorld& w) {
    w.settings.show();
    w.settings.hide();
    w.cost.StartStopButton.click();
}
// Clicks both controls in one event, so a single row shows that neither starts a call while the
// dialog is open.
void clickBothWhileSettingsOpen(TrackerWorld& w) {
    w.settings.show();
    w.cost.StartStopButton.click();
    w.cost.mStartStop.click();
}

// One row of the table. The state before the event has no column, as the test reads it from the
// world for its trace.
struct Transition {
    const char* what;
    void (*arrange)(TrackerWorld&);
    void (*act)(TrackerWorld&);
    const char* call; // what the event calls of the charge meter and the log, "" for nothing
    const char* caption;
    State to;
    // Both flags can be true at once, as after a manual start out of a hold.
    bool manualStart;
    bool autoDetected;
    bool startEnabled;
    bool costVisible;
};

TEST(ConnectionTracker, TransitionsBetweenTheStates) {
    // The caption turns to kStop only with charging, so rows that end in Selecting still expect
    // this one.
    constexpr const char* kStart = "S&tarten";
    constexpr const char* kStop = "S&toppen";
    // what, from, event, call, caption, to, manualStart, autoDetected, Start enabled, cost window shown
    const Transition transitions[] = {
        {"a present port is chosen", noPort, choosePort1, "", kStart, State::Offline, false, false, true,
         true},
        {"the Start button", offline, clickStart, "signal", kStart, State::Selecting, true, false, false,
         true},
        {"the menu entry while held", held, clickMenuEntry, "signal", kStart, State::Selecting, true, true,
         false, true},
        {"the lines of a call", offline, linesRise, "signal", kStart, State::Selecting, false, true, false,
         true},
        {"a carrier without DSR", offline, carrierWithoutDsr, "", kStart, State::Offline, false, false, true,
         true},
        {"held: the carrier stays", held, tick, "", kStart, State::Held, false, true, true, true},
        {"held: the carrier drops", held, linesDrop, "", kStart, State::Offline, false, false, true, true},
        {"OK in the selection", selectingManual, clickOk, "first unit", kStop, State::Charging, true, false,
         true, true},
        {"the selection's deadline", selectingDetected, passDeadline, "first unit", kStop, State::Charging,
         false, true, true, true},
        {"Cancel in the selection", selectingManual, clickCancel, "", kStart, State::Offline, false, false,
         true, true},
        {"a detected call loses its carrier in the selection", selectingDetected, linesDrop, "", kStart,
         State::Offline, false, false, true, true},
        {"a manual call without carrier in the selection", selectingManual, tick, "", kStart,
         State::Selecting, true, false, false, true},
        {"the Stop button", chargingManual, clickStart, "log line", kStart, State::Offline, false, false,
         true, true},
        {"the Stop button while the carrier stays", chargingDetected, clickStart, "log line", kStart,
         State::Held, false, true, true, true},
        {"the menu entry while the carrier stays", chargingDetected, clickMenuEntry, "log line", kStart,
         State::Held, false, true, true, true},
        {"DCD drops, the other lines stay", chargingDetected, onlyDcdDrops, "log line", kStart,
         State::Offline, false, false, true, true},
        {"the device is gone", chargingDetected, deviceGone, "log line", kStart, State::Offline, false, false,
         true, true},
        {"a manual call is never ended automatically", chargingManual, tick, "", kStop, State::Charging, true,
         false, true, true},
        {"a manual call begun while held loses the carrier in the selection", selectingManualWhileHeld,
         linesDrop, "", kStart, State::Selecting, true, false, false, true},
        {"a manual call begun while held loses the carrier", chargingManualWhileHeld, linesDrop, "", kStop,
         State::Charging, true, false, true, true},
        {"the port is free and the window hides", chargingManual, portFreeWhileHiding, "log line", kStart,
         State::Offline, false, false, true, false},
        {"the port is free while the settings dialog is open", chargingManual, portFreeWhileSettingsOpen, "",
         kStop, State::Charging, true, false, false, true},
        {"the close", chargingDetected, close, "log line", kStart, State::Held, false, true, true, true},
        {"the close in the selection", selectingManual, close, "", kStart, State::Offline, false, false, true,
         true},
        {"the Stop button in the selection, freed by the settings dialog", selectingDetected,
         clickStopFreedBySettings, "", kStart, State::Held, false, true, true, true},
        {"the Start button while the settings dialog is open", offline, clickBothWhileSettingsOpen, "",
         kStart, State::Offline, false, false, false, true},
    };
    for (const Transition& t : transitions) {
        TrackerWorld w;
        t.arrange(w);
        SCOPED_TRACE(std::string(name(stateOf(w.meter))) + ", " + t.what);
        // Drops what arrange itself recorded. A charged call has already left its signal and first
        // unit, and the Stop row must find just its log line.
        w.calls.clear();
        // Makes a charged call a minute longer, so the duration that a stop records clearly
        // exceeds longestBefore.
        if (stateOf(w.meter) == State::Charging) {
            w.clock.advanceSeconds(60);
        }
        const Duration longestBefore = w.meter.longestDuration;
        t.act(w);

        const MeterState& m = w.meter;
        // Comparing names lets a failure print words; the std::string on one side makes it a
        // comparison of text, not of pointers.
        EXPECT_EQ(name(stateOf(m)), std::string(name(t.to)));
        // An empty call text stands for an empty list, not for a list with one empty string.
        EXPECT_EQ(w.calls, *t.call == 0 ? std::vector<std::string>{} : std::vector<std::string>{t.call});
        EXPECT_EQ(m.manualStart, t.manualStart);
        EXPECT_EQ(m.autoDetected, t.autoDetected);
        EXPECT_EQ(w.cost.StartStopButton.caption(), t.caption);
        EXPECT_EQ(w.cost.mStartStop.caption(), t.caption);
        EXPECT_EQ(w.cost.StartStopButton.enabled(), t.startEnabled);
        // The menu entry stays enabled even where the button is not; its clicks are ignored
        // instead, as the row with the open dialog shows.
        EXPECT_TRUE(w.cost.mStartStop.enabled());
        EXPECT_EQ(w.cost.visible(), t.costVisible);
        // Only a charged connection leaves its duration behind, together with its log line.
        const bool logged = std::string_view(t.call) == "log line";
        // Checked in both directions: a logged stop must change the longest duration, and a
        // cancelled selection or a carrier lost before charging must not.
        EXPECT_EQ(m.longestDuration != longestBefore, logged);
        // The window shows the phase, and the options that must not change under a call are locked.
        EXPECT_EQ(w.selection.visible(), m.selectionPending);
        EXPECT_EQ(w.cost.CarrierLabel.text(), m.online ? "Online:" : "Offline");
        EXPECT_EQ(w.cost.CarrierLabel.alignment(), m.online ? ui::Alignment::Left : ui::Alignment::Center);
        // online is already set while the selection is pending, so these are locked from the start
        // of the call and not just from its first unit.
        EXPECT_EQ(w.settings.LogEditButton.enabled(), !m.online);
        EXPECT_EQ(w.settings.CarrierDetectAuto.enabled(), !m.online);
        EXPECT_EQ(w.settings.ComSelectBox.enabled(), !m.online);
    }
}

TEST(ConnectionTracker, AStartAlwaysHasAStartTimeAndADeadline) {
    TrackerWorld w;
    offline(w);
    // Counted in tenths of a second, so 35 gives a deadline 35 x 100 ms = 3500 ms after the start.
    // It must be set before the click, which fixes the deadline.
    w.meter.waitForTime = 35;
    const Moment now = w.clock.monotonicNow();
    w.cost.StartStopButton.click();
    EXPECT_EQ(w.meter.startTime, now);
    EXPECT_EQ(w.meter.startLocalTime, w.clock.now());
    EXPECT_EQ(w.meter.selectionDeadline, now + std::chrono::milliseconds(3500));
    EXPECT_EQ(w.selection.TimeLeftGauge.maximum(), 35);
    EXPECT_EQ(w.selection.TimeLeftGauge.progress(), 0);
    EXPECT_TRUE(w.selection.stayOnTop());
    EXPECT_FALSE(w.cost.PopupMenu.autoPopup());

    // A second start while online changes nothing.
    w.clock.advanceSeconds(2);
    // With the clock moved on, a start that wrote again would show: startTime would be two seconds
    // later, or nine seconds earlier with the delay of 11.
    w.tracker.startManual();
    w.tracker.startDetected(11);
    EXPECT_EQ(w.meter.startTime, now);
    EXPECT_FALSE(w.meter.autoDetected);
}

TEST(ConnectionTracker, DetectionDatesTheCallBackByTheCarrierDelay) {
    struct Case {
        const char* text;
        int seconds;
    };
    // A text that is no whole number, as while the user edits the field, counts as 0.
    for (const Case& c : {Case{"11", 11}, Case{"0", 0}, Case{"7", 7}, Case{"99", 99}, Case{"", 0},
                          Case{"x", 0}, Case{"1x", 0}, Case{"-5", 0}, Case{"99999999999", 0}}) {
        SCOPED_TRACE(c.text);
        TrackerWorld w;
        offline(w);
        // Read when the call is detected, so it is set before the lines rise. "1x" gives 0 and not
        // 1, and 99999999999, too large for a 32-bit int, gives 0 as well.
        w.settings.CDDelay.setText(c.text);
        w.raiseLines();
        w.tick();
        ASSERT_TRUE(w.meter.online);
        EXPECT_EQ(w.clock.monotonicNow() - w.meter.startTime, std::chrono::seconds(c.seconds));
        // Both start times move back together: with "11" each lies 11 s before its clock.
        EXPECT_EQ(w.clock.now() - w.meter.startLocalTime, std::chrono::seconds(c.seconds));
    }
}

TEST(ConnectionTracker, DetectionRestartsTheTickBeforeTheConnectionStarts) {
    TrackerWorld w;
    offline(w);
    bool runningAtStart = false;
    // Runs inside the start, when the signal is given, and so catches a timer that would be
    // restarted only after it.
    w.recorded.atSignal = [&] {
        runningAtStart = w.cost.Timer.running();
    };
    w.raiseLines();
    w.tick();
    EXPECT_TRUE(runningAtStart);
    EXPECT_TRUE(w.cost.Timer.running());

    // With detection switched off, a lost carrier ends nothing.
    w.passDeadline();
    w.settings.CarrierDetectAuto.setChecked(false);
    w.dropLines();
    w.tick();
    EXPECT_TRUE(w.meter.online);
    EXPECT_TRUE(w.cost.Timer.running());
}

TEST(ConnectionTracker, AManualStopHoldsTheDetectedCallUntilTheCarrierIsGone) {
    TrackerWorld w;
    chargingDetected(w);
    w.cost.StartStopButton.click();
    // The lines are still up, so each tick sees a carrier and must not start the stopped call
    // anew.
    for (int i = 0; i < 3; ++i) {
        w.tick();
    }
    EXPECT_FALSE(w.meter.online);
    EXPECT_TRUE(w.meter.autoDetected);

    // One tick without the carrier ends the hold but starts nothing; it takes a new rise to start
    // a call.
    w.dropLines();
    w.tick();
    EXPECT_FALSE(w.meter.autoDetected);
    w.raiseLines();
    w.tick();
    EXPECT_TRUE(w.meter.online);
    EXPECT_TRUE(w.meter.selectionPending);
}

TEST(ConnectionTracker, TheSelectionEndsAtItsDeadlineAlsoAfterMidnight) {
    TrackerWorld w;
    w.clock.set(encodeDate(1996, 12, 31) + encodeTime(23, 59, 58));
    offline(w);
    w.cost.StartStopButton.click(); // 5.0 s: until 00:00:03
    // This is 4.0 s after the click but on the next day, 1 s before the deadline. The deadline
    // comes from monotonicNow, so the test depends on set moving that clock along with the date.
    w.clock.set(encodeDate(1997, 1, 1) + encodeTime(0, 0, 2));
    w.tick();
    EXPECT_TRUE(w.meter.selectionPending);
    w.clock.set(encodeDate(1997, 1, 1) + encodeTime(0, 0, 3));
    w.tick();
    EXPECT_TRUE(w.meter.selectionPending); // only later than the deadline
    w.clock.advanceSeconds(0.001);
    w.tick();
    EXPECT_FALSE(w.meter.selectionPending);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"signal", "first unit"}));
}

TEST(ConnectionTracker, TheStopKeepsTheLongestDurationAndRefreshesTheDisplays) {
    TrackerWorld w;
    w.meter.longestDuration = std::chrono::seconds(90);
    chargingManual(w);
    w.cost.RestZeitLabel.setText("37 s");
    w.cost.Onlinetimelabel.setText("0:05");
    // Shown as "0,12", since the amount is counted in hundredths; being above zero, it also
    // enables ResetAllButton.
    w.meter.totalAmount = 12;
    w.cost.StartStopButton.click(); // after 5.1 s: shorter than the longest
    EXPECT_EQ(w.meter.longestDuration, std::chrono::seconds(90));
    EXPECT_EQ(w.cost.RestZeitLabel.text(), "");
    EXPECT_EQ(w.cost.Onlinetimelabel.text(), "");
    EXPECT_EQ(w.cost.Targetlabel.text(), "keine Verbindg.");
    EXPECT_EQ(w.cost.Gesamtkostenlabel.text(), "0,12");
    EXPECT_TRUE(w.settings.ResetAllButton.enabled());
    EXPECT_TRUE(w.settings.ResetExtremButton.enabled());

    chargingManual(w);
    EXPECT_FALSE(w.settings.ResetAllButton.enabled());
    EXPECT_FALSE(w.settings.ResetExtremButton.enabled());
    const Moment start = w.meter.startTime;
    // Takes the second call past the 90 s kept so far, so now the stop has to replace the longest
    // duration.
    w.clock.advanceSeconds(120);
    w.cost.StartStopButton.click();
    EXPECT_EQ(w.meter.longestDuration, w.clock.monotonicNow() - start);
}

TEST(ConnectionTracker, TheOfflineButtonsNeedSomethingToReset) {
    TrackerWorld w;
    chargingManual(w);
    w.meter.longestDuration = -std::chrono::seconds(1); // the stop below sets a positive one
    // With no total, ResetAllButton stays disabled, while the new longest duration is enough for
    // ResetExtremButton.
    w.meter.totalAmount = 0;
    w.cost.StartStopButton.click();
    EXPECT_FALSE(w.settings.ResetAllButton.enabled());
    EXPECT_TRUE(w.settings.ResetExtremButton.enabled());

    w.meter.longestDuration = Duration::zero();
    w.meter.mostExpensive = 0;
    w.cost.StartStopButton.click(); // a start: every button locked
    // A cancelled selection leaves no duration, so both records are still zero when the buttons
    // are set for offline.
    w.selection.Cancelbutton.click();
    EXPECT_FALSE(w.settings.ResetExtremButton.enabled());
    EXPECT_TRUE(w.settings.LogEditButton.enabled());
}

TEST(ConnectionTracker, TheCostWindowFollowsTheUseOfThePort) {
    struct Case {
        const char* what;
        std::size_t probes;
        int openResult;
        bool costVisible;
        bool hideIfPossible;
        bool settingsShown;
        bool visibleAfter;
    };
    // Two things suppress the probe: an open settings dialog, and a shown window that may not
    // hide. A hidden window is probed for even with hiding off, since a port in use must bring it
    // back.
    const Case cases[] = {
        {"shown, hiding off: never probed", 0, port::kCommNotOpened, true, false, false, true},
        {"shown, port free: hidden", 1, port::kCommNotOpened, true, true, false, false},
        {"shown, port in use: stays", 1, port::kCommAlreadyOpen, true, true, false, true},
        {"hidden, port in use: shown", 1, port::kCommAlreadyOpen, false, true, false, true},
        {"hidden, port free: stays hidden", 1, port::kCommNotOpened, false, true, false, false},
        {"hidden, hiding off, port in use: shown", 1, port::kCommAlreadyOpen, false, false, false, true},
        {"settings dialog open, port free", 0, port::kCommNotOpened, true, true, true, true},
        {"settings dialog open, port in use", 0, port::kCommAlreadyOpen, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrackerWorld w;
        w.choosePort(2);
        w.settings.AlwaysOnTop.setChecked(true);
        w.settings.HideIfPossible.setChecked(c.hideIfPossible);
        if (c.costVisible) {
            w.cost.show();
        }
        if (c.settingsShown) {
            w.settings.show();
        }
        w.ports.openResult = c.openResult;
        w.tick();
        EXPECT_EQ(w.cost.visible(), c.visibleAfter);
        EXPECT_EQ(w.ports.opens.size(), c.probes);
        if (!c.costVisible && c.visibleAfter) {
            EXPECT_TRUE(w.cost.stayOnTop());
        }
    }
}

TEST(ConnectionTracker, NoProbeWhileTheSelectionIsPending) {
    TrackerWorld w;
    selectingManual(w);
    // Under a charged call the same setting makes the tick probe the free port and hide the
    // window; a pending selection holds both off.
    w.settings.HideIfPossible.setChecked(true);
    w.tick();
    EXPECT_TRUE(w.ports.opens.empty());
    EXPECT_TRUE(w.cost.visible());
}

TEST(ConnectionTracker, TheSettingsDialogAndTheSelectionBlockTheStartControls) {
    TrackerWorld w;
    offline(w);
    w.settings.show();
    EXPECT_FALSE(w.cost.PopupMenu.autoPopup());
    EXPECT_FALSE(w.cost.StartStopButton.enabled());
    w.settings.hide();
    EXPECT_TRUE(w.cost.PopupMenu.autoPopup());
    EXPECT_TRUE(w.cost.StartStopButton.enabled());

    // A connection that starts while the dialog is open frees both at the end of its selection.
    w.raiseLines();
    w.settings.show();
    w.tick();
    w.passDeadline();
    EXPECT_TRUE(w.settings.visible());
    EXPECT_TRUE(w.cost.PopupMenu.autoPopup());
    EXPECT_TRUE(w.cost.StartStopButton.enabled());

    // Without a chosen port the button stays disabled when the dialog hides.
    TrackerWorld unchosen;
    unchosen.settings.show();
    unchosen.settings.hide();
    EXPECT_TRUE(unchosen.cost.PopupMenu.autoPopup());
    EXPECT_FALSE(unchosen.cost.StartStopButton.enabled());
}

// A port chosen while the settings dialog or the selection window is shown leaves StartStopButton
// disabled (the menu entry is enabled, but its clicks count for nothing); the hide step enables it.
TEST(ConnectionTracker, APortChosenWhileTheStartControlsAreBlockedWaitsForTheHideStep) {
    TrackerWorld w;
    w.cost.show();
    w.settings.show();
    for (const int port : {3, 1, 2}) { // first rejected, then taken, then another one
        w.choosePort(port);
        EXPECT_FALSE(w.cost.StartStopButton.enabled()) << port;
    }
    EXPECT_TRUE(w.cost.mStartStop.enabled());
    w.cost.mStartStop.click();
    EXPECT_FALSE(w.meter.online);
    w.settings.hide();
    EXPECT_TRUE(w.cost.StartStopButton.enabled());

    w.cost.StartStopButton.click();
    ASSERT_TRUE(w.selection.visible());
    // The visible selection now blocks the button in place of the dialog, and OK, which hides that
    // window, brings the hide step.
    w.choosePort(1);
    EXPECT_FALSE(w.cost.StartStopButton.enabled());
    w.selection.OKButton.click();
    EXPECT_TRUE(w.cost.StartStopButton.enabled());
}

TEST(ConnectionTracker, TheShowStepResetsTheCountdown) {
    TrackerWorld w;
    offline(w);
    // If the start left this 4 in place, the countdown below would find its second unchanged and
    // could leave the old caption.
    w.meter.shownCountdownSecond = 4; // left from an earlier selection
    w.meter.selectionCancelled = true;
    w.cost.StartStopButton.click();
    EXPECT_FALSE(w.meter.selectionCancelled);
    w.clock.advanceSeconds(0.2); // 4.8 s left: second 4, as shown before
    w.selection.showCountdown(w.meter, w.clock.monotonicNow());
    // Second 4 reads as 5, since a started second counts in full.
    EXPECT_EQ(w.selection.OKButton.caption(), "&OK in 5 Sek.");
}

} // namespace
} // namespace quendal::testing

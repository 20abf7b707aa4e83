// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The wall clock set by hand or stepped by NTP while the monotonic clock runs on: a call's units, amount,
// times, selection and log line follow the monotonic clock; only the tariff time follows the wall clock,
// and the log's start is the wall-clock moment the call began.

#include "store/profile.h"
#include "support/charging_fixture.h"
#include "support/tracker_world.h"

namespace quendal::testing {
namespace {

class WallClockStep : public ChargingTest {
  protected:
    WallClockStep() {
        // The tariff time is the hour; units of 60 s.
        FakeTariff& tariff = fakeTariff();
        tariff.durations = {6000};
        tariff.currentTime = [](std::int16_t, std::int16_t hour, std::int16_t) {
            return hour;
        };
        for (int hour = 0; hour < 24; ++hour) {
            tariff.timeNames.push_back(std::to_string(hour) + " Uhr");
        }
    }
    // Time passes by `count` seconds, in ticks of a second.
    void passSeconds(int count) {
        for (int i = 0; i < count; ++i) {
            clock.advanceSeconds(1);
            tick();
        }
    }
    std::string status() { return *instance.statusHandler(platform::SingleInstance::StatusFormat::Line); }
    std::vector<std::string> logLines() {
        return profile::keyNames(home / "quendal.LOG",
                                 "Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten");
    }
};

// The call begins at 10:55:00 on the wall clock; 12 s in the clock is set forward 10 minutes, 25 s in
// it is set back 20 minutes (10 minutes before the true time), and the call ends 40 s after its begin.
TEST_F(WallClockStep, AStepOfTheWallClockDuringACallChangesNothingOfTheCallButTheTariffTime) {
    running();
    tickAt(at(10, 55, 0));
    beginCall();
    passSeconds(5);
    endSelection(); // the first unit; the next one 60 s after the begin
    passSeconds(7);
    ASSERT_EQ(cost().Onlinetimelabel.text(), "0:12");

    struct Step {
        const char* what;
        Duration step;
        int seconds; // passed after the step, in ticks of a second
        const char* online;
        const char* remaining;
        const char* tariff;
        const char* status;
    };
    const Step steps[] = {
        {"set forward 10 minutes", std::chrono::minutes(10), 1, "0:13", "48 s", "11 Uhr",
         "Online 00:00:13  DM   0,12  nächste Einheit in 00:48  Zone 1"},
        {"12 s later", Duration::zero(), 12, "0:25", "36 s", "11 Uhr",
         "Online 00:00:25  DM   0,12  nächste Einheit in 00:36  Zone 1"},
        {"set back 20 minutes", -std::chrono::minutes(20), 1, "0:26", "35 s", "10 Uhr",
         "Online 00:00:26  DM   0,12  nächste Einheit in 00:35  Zone 1"},
        {"14 s later", Duration::zero(), 14, "0:40", "21 s", "10 Uhr",
         "Online 00:00:40  DM   0,12  nächste Einheit in 00:21  Zone 1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        clock.stepWallClock(s.step);
        passSeconds(s.seconds);
        EXPECT_EQ(cost().Onlinetimelabel.text(), s.online);
        EXPECT_EQ(cost().RestZeitLabel.text(), s.remaining);
        EXPECT_EQ(cost().Tariflabel.text(), s.tariff);
        EXPECT_EQ(cost().Einkostenlabel.text(), "0,12");
        EXPECT_EQ(status(), s.status);
    }

    stopCall();
    EXPECT_EQ(meter().currentAmount, 12);
    EXPECT_EQ(meter().totalAmount, 12);
    EXPECT_EQ(meter().longestDuration, std::chrono::seconds(40));
    // The wall-clock moment the call began, and the duration it had.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"19.12.96 10:55 - 00:00:40 - Zone 1               <"}));
}

// A wall clock set forward across a unit's moment, or back before it, moves the unit clock neither way.
TEST_F(WallClockStep, UnitsFallDueOnTheMonotonicClockWhateverTheWallClockShows) {
    running();
    tickAt(at(14, 3, 0));
    beginCall();
    endSelection();
    clock.stepWallClock(std::chrono::hours(1));
    passSeconds(59);
    EXPECT_EQ(meter().currentAmount, 12);
    EXPECT_EQ(cost().RestZeitLabel.text(), "2 s");
    clock.stepWallClock(-std::chrono::hours(2));
    passSeconds(1);
    EXPECT_EQ(meter().currentAmount, 24); // 60 s after the begin
    EXPECT_EQ(cost().RestZeitLabel.text(), "61 s");
    EXPECT_EQ(cost().Onlinetimelabel.text(), "1:00");
}

// The selection closes waitForTime after the start of the call, and a detected call is dated back by the
// carrier delay, on the monotonic clock whatever the wall clock does meanwhile.
TEST_F(WallClockStep, TheSelectionDeadlineAndTheCarrierDelayFollowTheMonotonicClock) {
    running();
    tickAt(at(14, 3, 0));
    beginCall(); // waitForTime 50: the deadline is 5 s on
    clock.stepWallClock(std::chrono::minutes(10));
    clock.advanceSeconds(4.9);
    tick();
    EXPECT_TRUE(meter().selectionPending);
    clock.stepWallClock(-std::chrono::minutes(20));
    clock.advanceSeconds(0.2);
    tick();
    EXPECT_FALSE(meter().selectionPending);
    EXPECT_EQ(meter().currentAmount, 12);
    stopCall();

    // A call detected right after a step of the wall clock: 11 s of carrier delay on either clock.
    ports.setRegisters(0x3F8, kCallMsr, kCallMcr, kCallLsr);
    const LocalDateTime wallBefore = clock.now();
    clock.stepWallClock(std::chrono::minutes(30));
    clock.advanceSeconds(0.2);
    tick();
    ASSERT_TRUE(meter().online);
    EXPECT_EQ(cost().Onlinetimelabel.text(), "0:11");
    EXPECT_EQ(meter().startLocalTime, wallBefore + std::chrono::minutes(30) + std::chrono::milliseconds(200) -
                                          std::chrono::seconds(11));
}

} // namespace
} // namespace quendal::testing

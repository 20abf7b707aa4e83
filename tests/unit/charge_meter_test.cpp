// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The charge meter, constructed with the tracker and the tick as the program composes them: calls begun
// and their selections ended through the connection tracker, the tick fired by hand on the fake clock.

#include "core/charge_meter.h"
#include "support/charging_world.h"

#include <sys/stat.h>

namespace quendal::testing {
namespace {

class ChargeMeter : public ChargingWorldTest {
  protected:
    ChargeMeter() { writeFile(home / "quendal.WAV", "RIFF"); }
    // The units of the call now charged at the fake library's 12 Pf (the first unit replaces the last
    // call's amount).
    int units() { return meter().currentAmount / 12; }
};

TEST_F(ChargeMeter, FirstUnitCountsFromTheStartAndEachFurtherOneFallsDueAUnitLaterExactly) {
    fakeTariff().durations = {6000, 2150};
    running();
    clock.set(at(10, 0, 0));
    beginCall();
    EXPECT_EQ(sound.played, (std::vector<std::filesystem::path>{home / "quendal.WAV"})); // the start's signal
    EXPECT_EQ(units(), 0);

    clock.set(at(10, 0, 5));
    endSelection();
    EXPECT_NEAR(secondsToNextUnit(), 60.0, 1e-6); // 10:01:00, not a minute after the selection
    EXPECT_EQ(units(), 1);
    EXPECT_EQ(cost().Einkostenlabel.text(), "0,12");
    EXPECT_EQ(cost().RestZeitLabel.text(), "56 s");
    EXPECT_EQ(sound.played.size(), 1u); // the first unit plays nothing of its own

    struct Step {
        LocalDateTime moment;
        const char* remaining;
        const char* online;
        int units;
        double nextUnit; // seconds after the start
    };
    const Step steps[] = {
        {at(10, 0, 5, 500), "55 s", "0:05", 1, 60},
        {at(10, 0, 59, 800), "1 s", "0:59", 1, 60},  // 0.2 s before the unit
        {at(10, 1, 0), "61 s", "1:00", 2, 120},      // due at this very tick
        {at(10, 1, 0, 500), "60 s", "1:00", 2, 120}, // 59.5 s before the next
        {at(10, 1, 59, 999), "1 s", "1:59", 2, 120}, // a millisecond before
        {at(10, 2, 0, 100), "60 s", "2:00", 3, 180},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.online);
        tickAt(s.moment);
        EXPECT_EQ(cost().RestZeitLabel.text(), s.remaining);
        EXPECT_EQ(cost().Onlinetimelabel.text(), s.online);
        EXPECT_EQ(units(), s.units);
        EXPECT_EQ(sound.played.size(), static_cast<std::size_t>(s.units)); // one sound per further unit
        EXPECT_NEAR(secondsToNextUnit(), s.nextUnit, 1e-6);
    }
}

// A unit is due at its moment or after it, exactly: a tick a fraction of a millisecond before it charges
// nothing, and the remaining time and the status still count a second to go.
TEST_F(ChargeMeter, AUnitIsDueAtItsMomentExactlyNotAFractionOfAMillisecondBefore) {
    fakeTariff().durations = {6000};
    running();
    clock.set(at(10, 0, 0));
    beginCall();
    endSelection();
    const Moment due = meter().nextUnitTime;
    for (const Duration early : {seconds(0.0004), seconds(0.000001)}) {
        clock.advance(due - early - clock.monotonicNow());
        tick();
        EXPECT_EQ(units(), 1) << inSeconds(early);
        EXPECT_EQ(cost().RestZeitLabel.text(), "1 s");
        EXPECT_EQ(world().status(), "Online 00:00:59  DM   0,12  nächste Einheit in 00:01  Zone 1");
    }
    clock.advance(due - clock.monotonicNow());
    tick();
    EXPECT_EQ(units(), 2);
    EXPECT_EQ(cost().RestZeitLabel.text(), "61 s");
}

// The unit clock is the record's nextUnitTime and nothing else: the due check, the remaining time and the
// status all read it.
TEST_F(ChargeMeter, TheUnitClockIsTheNextUnitTimeOfTheMeterState) {
    fakeTariff().durations = {6000};
    running();
    clock.set(at(10, 0, 0));
    beginCall();
    endSelection();
    meter().nextUnitTime = clock.monotonicNow() + std::chrono::seconds(10);
    clock.advanceSeconds(0.5);
    tick();
    EXPECT_EQ(cost().RestZeitLabel.text(), "10 s");
    EXPECT_EQ(world().status(), "Online 00:00:00  DM   0,12  nächste Einheit in 00:10  Zone 1");
    clock.advanceSeconds(9.5);
    tick();
    EXPECT_EQ(units(), 2);
    EXPECT_NEAR(secondsToNextUnit(), 70.0, 1e-9);
}

TEST_F(ChargeMeter, EveryUnitAddsThePriceAndTheExtremesTakeOnlyGreaterValues) {
    fakeTariff().durations = {6000};
    fakeTariff().pfPerUnit = 23;
    struct Case {
        std::int32_t mostExpensive;
        double longestSeconds;
        std::int32_t expectedMostExpensive;
        double expectedLongestSeconds;
    };
    const Case cases[] = {
        {68, 0, 69, 120},    // both grow
        {69, 120, 69, 120},  // equal values stay
        {100, 600, 100, 600} // greater values stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mostExpensive);
        running();
        meter().currentAmount = 500; // the last call's
        meter().totalAmount = 1000;
        meter().mostExpensive = c.mostExpensive;
        meter().longestDuration = seconds(c.longestSeconds);
        clock.set(at(10, 0, 0));
        beginCall();
        tickAt(at(10, 0, 4));
        EXPECT_EQ(meter().currentAmount, 500); // nothing is charged during the selection
        endSelection();
        EXPECT_EQ(meter().currentAmount, 23); // replaced, not added to
        EXPECT_EQ(meter().totalAmount, 1023);
        tickAt(at(10, 1, 0));
        tickAt(at(10, 2, 0));
        EXPECT_EQ(meter().currentAmount, 69);
        EXPECT_EQ(meter().totalAmount, 1069);
        EXPECT_EQ(cost().Einkostenlabel.text(), "0,69");
        EXPECT_EQ(cost().Gesamtkostenlabel.text(), "10,69");
        EXPECT_EQ(meter().mostExpensive, c.expectedMostExpensive);
        EXPECT_NEAR(inSeconds(meter().longestDuration), c.expectedLongestSeconds, 1e-3);
        resetWorld();
    }
}

TEST_F(ChargeMeter, ACancelledSelectionChargesNothing) {
    running();
    meter().currentAmount = 500;
    beginCall();
    cancelSelection();
    EXPECT_FALSE(meter().online);
    EXPECT_EQ(meter().currentAmount, 500);
    EXPECT_EQ(meter().totalAmount, 0);
}

TEST_F(ChargeMeter, AfterAPauseOfThreeUnitsEachOfThreeTicksChargesOneAndPlaysTheSignal) {
    fakeTariff().durations = {6000};
    running();
    clock.set(at(10, 0, 0));
    beginCall();
    clock.set(at(10, 0, 5));
    endSelection();
    tickAt(at(10, 0, 30));
    sound.played.clear();

    // Nothing ran from 10:00:30 to 10:03:30: the units of 10:01, 10:02 and 10:03 are due.
    const LocalDateTime resumed = at(10, 3, 30);
    for (int i = 0; i < 4; ++i) {
        tickAt(resumed + seconds(0.2 * i));
        EXPECT_EQ(units(), 2 + std::min(i, 2)) << "tick " << i;
    }
    EXPECT_EQ(sound.played.size(), 3u);
    EXPECT_NEAR(secondsToNextUnit(), 240.0, 1e-6); // each advanced from the last, not from now
}

TEST_F(ChargeMeter, ATariffChangeInTheMiddleOfAUnitKeepsItsEndAndLengthensOnlyTheNext) {
    FakeTariff& tariff = fakeTariff();
    tariff.currentTime = [](std::int16_t, std::int16_t hour, std::int16_t) {
        return static_cast<std::int16_t>(hour < 10 ? 0 : 1);
    };
    tariff.duration = [](std::int16_t, std::int16_t time) {
        return static_cast<std::int16_t>(time == 0 ? 6000 : 3000);
    };
    tariff.timeNames = {"Vormittag", "Mittag"};
    running();
    tickAt(at(9, 59, 30));
    EXPECT_EQ(cost().Tariflabel.text(), "Vormittag");
    beginCall();
    clock.set(at(9, 59, 35));
    endSelection();
    EXPECT_NEAR(secondsToNextUnit(), 60.0, 1e-6);

    tickAt(at(10, 0, 0, 100)); // the tariff time changes; the running unit keeps its end
    EXPECT_EQ(cost().Tariflabel.text(), "Mittag");
    EXPECT_EQ(units(), 1);
    EXPECT_NEAR(secondsToNextUnit(), 60.0, 1e-6);

    tickAt(at(10, 0, 30)); // the next unit has the new length
    EXPECT_EQ(units(), 2);
    EXPECT_NEAR(secondsToNextUnit(), 90.0, 1e-6);
}

// 1.5-second units for 24 hours: 57,600 units, and the unit clock still on the exact moment after them.
TEST_F(ChargeMeter, ACallOf24HoursIsChargedWithTheExactNumberOfUnits) {
    fakeTariff().durations = {150};
    running();
    const LocalDateTime start = at(10, 0, 0);
    clock.set(start);
    beginCall();
    clock.set(start + seconds(0.25));
    endSelection();
    // A tick every second, a quarter of a second after the full second, so that no tick meets a unit's
    // moment; at most one unit falls due between two ticks.
    for (int second = 1; second < 86400; ++second) {
        tickAt(start + seconds(second + 0.25));
    }
    EXPECT_EQ(units(), 57600);
    EXPECT_NEAR(secondsToNextUnit(), 86400.0, 1e-4);
    EXPECT_EQ(meter().currentAmount, 57600 * 12);
}

// Local time jumps at the changes to and from summer time (Central Europe, 1997) and when the user sets
// the time zone; the call's units and duration follow the monotonic clock, its tariff time the local clock.
TEST_F(ChargeMeter, ACallAcrossAJumpOfTheLocalClockIsChargedAndTimedOnTheMonotonicClock) {
    struct Case {
        const char* name;
        LocalDateTime localStart;
        double offsetBefore, offsetAfter;
        const char* tariffAfter; // the tariff time of the local hour after the jump
    };
    const Case cases[] = {
        {"to summer time", encodeDate(1997, 3, 30) + encodeTime(1, 59, 0), 1, 2, "3 Uhr"},
        {"from summer time", encodeDate(1997, 10, 26) + encodeTime(2, 59, 0), 2, 1, "2 Uhr"},
        {"time zone set, same minute", encodeDate(1997, 6, 4) + encodeTime(10, 28, 30), 1, 2, "11 Uhr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTariff& tariff = fakeTariff();
        tariff.durations = {6000};
        tariff.currentTime = [](std::int16_t, std::int16_t hour, std::int16_t) {
            return hour;
        };
        tariff.timeNames.clear();
        for (int hour = 0; hour < 24; ++hour) {
            tariff.timeNames.push_back(std::to_string(hour) + " Uhr");
        }
        clock.setUtcOffsetHours(c.offsetBefore);
        clock.set(c.localStart);
        running();
        beginCall();
        clock.advanceSeconds(5);
        endSelection();
        clock.advanceSeconds(25);
        tick();

        clock.advanceSeconds(31); // one second after the unit's moment
        clock.setUtcOffsetHours(c.offsetAfter);
        tick();
        EXPECT_EQ(units(), 2);
        EXPECT_EQ(cost().Onlinetimelabel.text(), "1:01");
        EXPECT_EQ(cost().RestZeitLabel.text(), "60 s");
        EXPECT_EQ(cost().Tariflabel.text(), c.tariffAfter);

        clock.advanceSeconds(60);
        tick();
        EXPECT_EQ(units(), 3);
        EXPECT_EQ(cost().Onlinetimelabel.text(), "2:01");
        stopCall();
        EXPECT_NEAR(inSeconds(meter().longestDuration), 121.0, 1e-3);
        resetWorld();
    }
}

// A unit length of 0 or less would make every tick charge a unit. The running unit lasts instead until
// the library names a length again, and the user is told once per call.
TEST_F(ChargeMeter, AUnitLengthOfZeroOrLessHoldsTheUnitClockAndIsReportedOncePerCall) {
    for (const std::int16_t noLength : {std::int16_t{0}, std::int16_t{-100}}) {
        SCOPED_TRACE(noLength);
        fakeTariff().durations = {noLength};
        running();
        // Ticks go on while the message box is open.
        dialogs.whileShown = [this] {
            for (int i = 0; i < 3; ++i) {
                clock.advanceSeconds(0.2);
                tick();
            }
        };
        clock.set(at(10, 0, 0));
        beginCall();
        clock.set(at(10, 0, 5));
        endSelection();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, "Quendal - Fehler");
        EXPECT_EQ(dialogs.shown()[0].text, core::missingUnitLengthText("Zone 1", "Tarif A"));
        EXPECT_EQ(dialogs.shown()[0].icon, platform::DialogIcon::Warning);
        EXPECT_EQ(units(), 1); // the first unit is charged all the same

        for (int second = 6; second < 600; ++second) {
            tickAt(at(10, 0, 0) + seconds(second));
        }
        EXPECT_EQ(units(), 1);
        EXPECT_EQ(cost().RestZeitLabel.text(), "");
        EXPECT_EQ(cost().Onlinetimelabel.text(), "9:59");
        EXPECT_EQ(dialogs.shown().size(), 1u);

        // The library names a length again: a unit begins at this tick.
        fakeTariff().durations = {6000};
        tickAt(at(10, 10, 0, 500));
        EXPECT_EQ(units(), 2);
        EXPECT_EQ(cost().RestZeitLabel.text(), "61 s");
        tickAt(at(10, 11, 0, 400));
        EXPECT_EQ(units(), 2);
        tickAt(at(10, 11, 0, 500));
        EXPECT_EQ(units(), 3);

        // Later in the same call the length goes again: that unit is charged, the clock holds, and
        // nothing more is said.
        fakeTariff().durations = {noLength};
        tickAt(at(10, 12, 0, 500));
        EXPECT_EQ(units(), 4);
        tickAt(at(10, 20, 0));
        EXPECT_EQ(units(), 4);
        EXPECT_EQ(dialogs.shown().size(), 1u);

        // The next call is told again.
        stopCall();
        beginCall();
        endSelection();
        EXPECT_EQ(dialogs.shown().size(), 2u);
        resetWorld();
        dialogs = ScriptedDialogs{};
    }
}

TEST_F(ChargeMeter, UnitSignalPlaysARegularSoundFileWhileWavOnImpulsIsChecked) {
    // The settings load checks WAVonImpuls before the sound file's name is known: no sound.
    running();
    EXPECT_TRUE(settings().WAVonImpuls.checked());
    EXPECT_TRUE(sound.played.empty());

    settings().WAVonImpuls.setChecked(false);
    EXPECT_TRUE(sound.played.empty()); // unchecking plays nothing
    settings().WAVonImpuls.setChecked(true);
    EXPECT_EQ(sound.played,
              (std::vector<std::filesystem::path>{home / "quendal.WAV"})); // checking plays once
    sound.played.clear();

    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> makeFile;
        bool checked;
        bool played;
    };
    const Case cases[] = {
        {"regular file", [](const std::filesystem::path&) {}, true, true},
        {"unchecked", [](const std::filesystem::path&) {}, false, false},
        {"missing", [](const std::filesystem::path& file) { std::filesystem::remove(file); }, true, false},
        {"directory",
         [](const std::filesystem::path& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         true, false},
        {"FIFO",
         [](const std::filesystem::path& file) {
             std::filesystem::remove_all(file);
             ::mkfifo(file.c_str(), 0600);
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = home / "quendal.WAV";
        c.makeFile(file);
        settings().WAVonImpuls.setChecked(c.checked);
        sound.played.clear();
        beginCall();
        EXPECT_EQ(sound.played.size(), c.played ? 1u : 0u);
        endSelection();
        stopCall();
    }
}

} // namespace
} // namespace quendal::testing

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clock.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace quendal::platform {
namespace {

// Runs the test in a time zone of its own and puts the previous one back.
class BerlinTime : public ::testing::Test {
  protected:
    void SetUp() override {
        // The value is copied into a string because the pointer from getenv may no longer be valid
        // once setenv changes the variable.
        const char* previous = std::getenv("TZ");
        hadZone_ = previous != nullptr;
        if (hadZone_) {
            previous_ = previous;
        }
        setenv("TZ", "Europe/Berlin", 1);
        // The C library's time zone data follows a changed TZ only after tzset; localtime_r, for
        // one, need not read the variable again by itself.
        tzset();
    }
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", previous_.c_str(), 1);
        } else {
            // An unset TZ selects the system's default zone, while an empty one does not, so a
            // variable that was absent is removed and not set to "".
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    bool hadZone_ = false;
    std::string previous_;
};

// Calendar fields read as universal time.
WallTime utc(LocalDateTime fields) {
    // The count since the epoch is carried over unchanged, with no zone applied: 13:03 in the
    // fields becomes 13:03 UTC.
    return WallTime(fields.time_since_epoch());
}

TEST_F(BerlinTime, LocalTimeJumpsAtTheChangesToAndFromSummerTimeWhileTheWallClockRunsOn) {
    const SystemClock clock;
    struct Case {
        LocalDateTime utc;
        LocalDateTime local;
    };
    // Berlin is one hour ahead of UTC in winter and two in summer, and both changes come at 01:00
    // UTC. In March 00:59:59 UTC is 01:59:59 local and the next second is 03:00:00; in October
    // 02:59:59 is followed by 02:00:00. The last row lies half a second before the epoch: its
    // second is -1 with 500 ms added, where truncation would give second 0.
    const Case cases[] = {
        {encodeDate(2026, 3, 29) + encodeTime(0, 59, 59), encodeDate(2026, 3, 29) + encodeTime(1, 59, 59)},
        {encodeDate(2026, 3, 29) + encodeTime(1, 0, 0), encodeDate(2026, 3, 29) + encodeTime(3, 0, 0)},
        {encodeDate(2026, 10, 25) + encodeTime(0, 59, 59), encodeDate(2026, 10, 25) + encodeTime(2, 59, 59)},
        {encodeDate(2026, 10, 25) + encodeTime(1, 0, 0), encodeDate(2026, 10, 25) + encodeTime(2, 0, 0)},
        {encodeDate(1996, 12, 19) + encodeTime(13, 3, 0, 250),
         encodeDate(1996, 12, 19) + encodeTime(14, 3, 0, 250)},
        // The same second again, and the one after it.
        {encodeDate(1996, 12, 19) + encodeTime(13, 3, 0, 999),
         encodeDate(1996, 12, 19) + encodeTime(14, 3, 0, 999)},
        {encodeDate(1996, 12, 19) + encodeTime(13, 3, 0), encodeDate(1996, 12, 19) + encodeTime(14, 3, 0)},
        {encodeDate(1996, 12, 19) + encodeTime(13, 3, 1, 1),
         encodeDate(1996, 12, 19) + encodeTime(14, 3, 1, 1)},
        // Before the epoch the second is floored, not truncated.
        {encodeDate(1969, 12, 31) + encodeTime(23, 59, 59, 500),
         encodeDate(1970, 1, 1) + encodeTime(0, 59, 59, 500)},
    };
    // One clock object converts all rows in order, so a result kept from one row would show as an
    // error in the next.
    for (const Case& c : cases) {
        EXPECT_EQ(clock.localOf(utc(c.utc)), c.local);
    }
}

TEST_F(BerlinTime, TheLocalTimeOfTheSystemClockIsItsWallClockInTheTimeZone) {
    const SystemClock clock;
    const WallTime wall = clock.wallNow();
    const LocalDateTime local = clock.now();
    // The wall clock is read first, so the local reading is normally the later one; the two
    // seconds leave room for the time between the two calls.
    EXPECT_LT(local - clock.localOf(wall), std::chrono::seconds(2));
    const double offsetHours =
        std::chrono::duration<double, std::ratio<3600>>(local.time_since_epoch() - wall.time_since_epoch())
            .count();
    // The offset is 1 in winter and 2 in summer, so the test holds on any date; 0.01 hours allows
    // 36 seconds between the readings.
    EXPECT_TRUE(std::abs(offsetHours - 1) < 0.01 || std::abs(offsetHours - 2) < 0.01) << offsetHours;
}

TEST(SystemClock, TheMonotonicClockRunsOnAndCountsFromTheStartOfTheSystem) {
    const SystemClock clock;
    const Moment first = clock.monotonicNow();
    const Moment second = clock.monotonicNow();
    // Two readings in a row may be equal, so only a step backwards fails.
    EXPECT_GE(second, first);
    EXPECT_GT(first.time_since_epoch(), Duration::zero());
    // Not the wall clock: the system started less than a few years ago.
    EXPECT_LT(first.time_since_epoch(), std::chrono::years(5));
}

TEST(ManualClock, AnOffsetChangeMovesLocalTimeOnly) {
    ManualClock clock(encodeDate(2026, 3, 29) + encodeTime(1, 59, 0), 1);
    const WallTime wall = clock.wallNow();
    const Moment moment = clock.monotonicNow();
    clock.advanceSeconds(60);
    clock.setUtcOffsetHours(2);
    EXPECT_EQ(clock.wallNow() - wall, std::chrono::seconds(60));
    EXPECT_EQ(clock.monotonicNow() - moment, std::chrono::seconds(60));
    EXPECT_EQ(clock.now(), encodeDate(2026, 3, 29) + encodeTime(3, 0, 0));
    // The conversion uses the offset now set, even for an earlier moment: 00:59 UTC was 01:59
    // local when read and is 02:59 at offset 2.
    EXPECT_EQ(clock.localOf(wall), encodeDate(2026, 3, 29) + encodeTime(2, 59, 0));
}

// Setting the local time is time passing; a step of the wall clock is not.
TEST(ManualClock, TimePassingMovesBothClocksAndAStepOfTheWallClockOnlyTheWallClock) {
    ManualClock clock(encodeDate(1996, 12, 19) + encodeTime(14, 3, 0));
    const Moment start = clock.monotonicNow();
    clock.set(encodeDate(1996, 12, 19) + encodeTime(14, 3, 12, 500));
    EXPECT_EQ(clock.monotonicNow() - start, std::chrono::milliseconds(12500));
    clock.stepWallClock(std::chrono::minutes(10));
    EXPECT_EQ(clock.now(), encodeDate(1996, 12, 19) + encodeTime(14, 13, 12, 500));
    EXPECT_EQ(clock.monotonicNow() - start, std::chrono::milliseconds(12500));
    clock.advanceSeconds(0.0004);
    // The 0.4 ms are kept as 400 microseconds on top of the 12.5 s, not rounded to whole
    // milliseconds.
    EXPECT_EQ(clock.monotonicNow() - start, std::chrono::microseconds(12500400));
}

} // namespace
} // namespace quendal::platform

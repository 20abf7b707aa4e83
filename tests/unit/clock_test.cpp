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
        const char* previous = std::getenv("TZ");
        hadZone_ = previous != nullptr;
        if (hadZone_) {
            previous_ = previous;
        }
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", previous_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    bool hadZone_ = false;
    std::string previous_;
};

TEST_F(BerlinTime, LocalTimeJumpsAtTheChangesToAndFromSummerTimeWhileUniversalTimeRunsOn) {
    const SystemClock clock;
    struct Case {
        DateTime utc;
        DateTime local;
    };
    const Case cases[] = {
        {encodeDate(2026, 3, 29) + encodeTime(0, 59, 59), encodeDate(2026, 3, 29) + encodeTime(1, 59, 59)},
        {encodeDate(2026, 3, 29) + encodeTime(1, 0, 0), encodeDate(2026, 3, 29) + encodeTime(3, 0, 0)},
        {encodeDate(2026, 10, 25) + encodeTime(0, 59, 59), encodeDate(2026, 10, 25) + encodeTime(2, 59, 59)},
        {encodeDate(2026, 10, 25) + encodeTime(1, 0, 0), encodeDate(2026, 10, 25) + encodeTime(2, 0, 0)},
        {encodeDate(1996, 12, 19) + encodeTime(13, 3, 0, 250),
         encodeDate(1996, 12, 19) + encodeTime(14, 3, 0, 250)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(clock.localFromUtc(c.utc), c.local, 0.5 * kSecondInDays / 1000);
    }
}

TEST_F(BerlinTime, BothReadingsOfTheSystemClockShowTheSameMoment) {
    const SystemClock clock;
    const DateTime utc = clock.utcNow();
    const DateTime local = clock.now();
    EXPECT_NEAR(clock.localFromUtc(utc), local, 2 * kSecondInDays);
    const double offsetHours = (local - utc) * 24;
    EXPECT_TRUE(std::abs(offsetHours - 1) < 0.01 || std::abs(offsetHours - 2) < 0.01) << offsetHours;
}

TEST(ManualClock, AnOffsetChangeMovesLocalTimeOnly) {
    ManualClock clock(encodeDate(2026, 3, 29) + encodeTime(1, 59, 0), 1);
    const DateTime utc = clock.utcNow();
    clock.advanceSeconds(60);
    clock.setUtcOffsetHours(2);
    EXPECT_NEAR(clock.utcNow() - utc, 60 * kSecondInDays, 1e-9);
    EXPECT_NEAR(clock.now(), encodeDate(2026, 3, 29) + encodeTime(3, 0, 0), 1e-9);
    EXPECT_NEAR(clock.localFromUtc(utc), encodeDate(2026, 3, 29) + encodeTime(2, 59, 0), 1e-9);
}

} // namespace
} // namespace quendal::platform

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/date_time.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

// Counted from 30 December 1899, the dates are the day numbers of the original platform.
TEST(DateTime, EncodesDaysFromTheEpochOf30December1899) {
    const LocalDate epoch = encodeDate(1899, 12, 30);
    EXPECT_EQ(encodeDate(1900, 1, 1) - epoch, std::chrono::days(2));
    EXPECT_EQ(encodeDate(1996, 12, 19) - epoch, std::chrono::days(35418));
    EXPECT_EQ(encodeDate(2026, 12, 20) - epoch, std::chrono::days(46376));
}

TEST(DateTime, DecodesWhatItEncodes) {
    for (const CalendarDate date :
         {CalendarDate{1996, 2, 29}, CalendarDate{1996, 7, 1}, CalendarDate{2000, 3, 1},
          CalendarDate{2026, 12, 31}, CalendarDate{1899, 12, 30}}) {
        EXPECT_EQ(decodeDate(encodeDate(date.year, date.month, date.day) + std::chrono::hours(18)), date);
    }
}

TEST(DateTime, DayOfWeekCountsFromSunday) {
    EXPECT_EQ(dayOfWeek(encodeDate(1899, 12, 30)), 7); // Saturday
    EXPECT_EQ(dayOfWeek(encodeDate(1899, 12, 31)), 1); // Sunday
    EXPECT_EQ(dayOfWeek(encodeDate(1996, 7, 1)), 2);   // Monday
    EXPECT_EQ(dayOfWeek(encodeDate(2026, 12, 20) + encodeTime(23, 45, 36)), 1);
}

// A local time is the clock's reading: its day and time of day are those it has reached. A duration shown
// as a time of day is rounded to the millisecond, so that a hair below a whole second shows that second.
TEST(DateTime, TimeOfDayIsTheMillisecondReachedAndADurationIsRoundedToTheMillisecond) {
    EXPECT_EQ(decodeTime(LocalDate{} + encodeTime(14, 3, 59, 999)), (TimeOfDay{14, 3, 59, 999}));
    EXPECT_EQ(decodeTime(encodeDate(1996, 1, 1) + encodeTime(23, 59, 59, 999)), (TimeOfDay{23, 59, 59, 999}));
    const LocalDateTime almostMidnight = encodeDate(1996, 1, 2) - std::chrono::nanoseconds(1);
    EXPECT_EQ(decodeTime(almostMidnight), (TimeOfDay{23, 59, 59, 999}));
    EXPECT_EQ(decodeDate(almostMidnight), (CalendarDate{1996, 1, 1}));
    EXPECT_EQ(dateOf(almostMidnight), encodeDate(1996, 1, 1));

    EXPECT_EQ(timeOfDayOf(encodeTime(1, 2, 3, 4)), (TimeOfDay{1, 2, 3, 4}));
    EXPECT_EQ(timeOfDayOf(std::chrono::days(1) - std::chrono::microseconds(400)), (TimeOfDay{0, 0, 0, 0}));
    EXPECT_EQ(timeOfDayOf(std::chrono::days(2) + encodeTime(0, 0, 5)), (TimeOfDay{0, 0, 5, 0}));
    EXPECT_EQ(timeOfDayOf(-std::chrono::seconds(5)), (TimeOfDay{0, 0, 0, 0}));
}

// The remaining time counts whole seconds left, cut towards zero, plus one.
TEST(DateTime, SecondsLeftAreTheWholeSecondsPlusOne) {
    EXPECT_EQ(secondsLeftShown(std::chrono::milliseconds(200)), 1);
    EXPECT_EQ(secondsLeftShown(std::chrono::milliseconds(59500)), 60);
    EXPECT_EQ(secondsLeftShown(std::chrono::seconds(55)), 56);
    EXPECT_EQ(secondsLeftShown(std::chrono::seconds(56) - std::chrono::nanoseconds(1)), 56);
    EXPECT_EQ(secondsLeftShown(Duration::zero()), 1);
}

TEST(DateTime, ValidatesCalendarDates) {
    EXPECT_TRUE(isValidDate(1996, 2, 29));
    EXPECT_FALSE(isValidDate(1997, 2, 29));
    EXPECT_TRUE(isValidDate(2000, 2, 29));
    EXPECT_FALSE(isValidDate(1900, 2, 29));
    EXPECT_FALSE(isValidDate(1996, 4, 31));
    EXPECT_FALSE(isValidDate(1996, 13, 1));
    EXPECT_FALSE(isValidDate(1996, 0, 1));
    EXPECT_FALSE(isValidDate(1996, 1, 0));
}

} // namespace
} // namespace quendal

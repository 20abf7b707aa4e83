// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/date_time.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

TEST(DateTime, EncodesDaysFromTheEpochOf30December1899) {
    EXPECT_EQ(encodeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(encodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(encodeDate(1996, 12, 19), 35418.0);
    EXPECT_EQ(encodeDate(2026, 12, 20), 46376.0);
}

TEST(DateTime, DecodesWhatItEncodes) {
    for (const CalendarDate date :
         {CalendarDate{1996, 2, 29}, CalendarDate{1996, 7, 1}, CalendarDate{2000, 3, 1},
          CalendarDate{2026, 12, 31}, CalendarDate{1899, 12, 30}}) {
        EXPECT_EQ(decodeDate(encodeDate(date.year, date.month, date.day) + 0.75), date);
    }
}

TEST(DateTime, DayOfWeekCountsFromSunday) {
    EXPECT_EQ(dayOfWeek(encodeDate(1899, 12, 30)), 7); // Saturday
    EXPECT_EQ(dayOfWeek(encodeDate(1899, 12, 31)), 1); // Sunday
    EXPECT_EQ(dayOfWeek(encodeDate(1996, 7, 1)), 2);   // Monday
    EXPECT_EQ(dayOfWeek(encodeDate(2026, 12, 20) + 0.99), 1);
}

TEST(DateTime, TimeOfDayRoundsToTheMillisecond) {
    EXPECT_EQ(decodeTime(encodeTime(14, 3, 59, 999)), (TimeOfDay{14, 3, 59, 999}));
    EXPECT_EQ(decodeTime(encodeDate(1996, 1, 1) + encodeTime(23, 59, 59, 999)), (TimeOfDay{23, 59, 59, 999}));
    // A hair below midnight is midnight of the next day, not 23:59:59.999.
    const DateTime almostMidnight = encodeDate(1996, 1, 1) + 0.9999999999;
    EXPECT_EQ(decodeTime(almostMidnight), (TimeOfDay{0, 0, 0, 0}));
    EXPECT_EQ(decodeDate(almostMidnight), (CalendarDate{1996, 1, 2}));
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

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dates in the user's short date format: reading (the holiday list) and writing (the date of a reset).

#include "store/date_text.h"
#include "support/print_dates.h"

#include <gtest/gtest.h>

namespace quendal {
namespace store {
namespace {

using Order = platform::RegionalSettings::DateOrder;
using Date = std::optional<CalendarDate>;

// One text and the date it must give; std::nullopt means the text has to be rejected.
struct ParseCase {
    const char* text;
    Date expected;
};

// The current year is a parameter and not taken from the clock, so the tables give the same result
// whenever they run. A failure prints the text in quotes, which makes leading and trailing blanks
// visible.
void expectParses(const std::vector<ParseCase>& cases, const platform::RegionalSettings& regional,
                  int currentYear) {
    for (const ParseCase& c : cases) {
        EXPECT_EQ(parseShortDate(c.text, regional, currentYear), c.expected) << '"' << c.text << '"';
    }
}

// Only the order and the separator change. The other fields keep their German values, with leading
// zeros for day and month and a two-digit year, which matters to the tests that write dates.
platform::RegionalSettings settings(Order order, char separator) {
    platform::RegionalSettings regional = platform::RegionalSettings::german();
    regional.dateOrder = order;
    regional.dateSeparator = separator;
    return regional;
}

// A text has to pass two checks: its form, meaning digits, separators and blanks, and then the
// calendar. 1996.12.24 has a valid form but fails as day 1996. The year goes by its value: 3
// becomes 1903, while 100 stays the year 100.
TEST(ShortDate, ReadsGermanDates) {
    expectParses(
        {
            {"24.12.1996", CalendarDate{1996, 12, 24}},
            {"24.12", CalendarDate{2026, 12, 24}}, // day and month alone: the current year
            {"1.2.3", CalendarDate{1903, 2, 1}},   // a year below 100 is 1900 plus it
            {"1.2.0", CalendarDate{1900, 2, 1}},
            {"24.12.96", CalendarDate{1996, 12, 24}},
            {"24.12.2096", CalendarDate{2096, 12, 24}},
            {"24.12.100", CalendarDate{100, 12, 24}},
            {"0024.0012.1996", CalendarDate{1996, 12, 24}},       // up to four digits each
            {"  24 . 12 .  1996   ", CalendarDate{1996, 12, 24}}, // blanks before and between the parts
            {"\t24.\t12\t", CalendarDate{2026, 12, 24}},          // tabs are blanks too
            {"29.02.1996", CalendarDate{1996, 2, 29}},
            {"31.12.9999", CalendarDate{9999, 12, 31}},
            {"", std::nullopt},
            {"   ", std::nullopt},
            {"24", std::nullopt},
            {"24.", std::nullopt},
            {"24.12.", std::nullopt}, // a separator after the second number needs the year
            {"24.12. ", std::nullopt},
            {"24.12.1996.", std::nullopt}, // after the last number only blanks
            {"24.12.1996 x", std::nullopt},
            {"24.12 H", std::nullopt},
            {"24-12-1996", std::nullopt}, // not the separator of the settings
            {"24..12", std::nullopt},
            {".24.12", std::nullopt},
            {"00024.12", std::nullopt}, // five digits
            {"24.12.19960", std::nullopt},
            {"+24.12", std::nullopt},
            {"-1.12", std::nullopt},
            {"2 4.12", std::nullopt},
            {"29.02.1997", std::nullopt}, // the calendar check: no 29 February in 1997
            {"30.02.1996", std::nullopt},
            {"31.04.1996", std::nullopt},
            {"0.1.1996", std::nullopt},
            {"32.1.1996", std::nullopt},
            {"1.0.1996", std::nullopt},
            {"1.13.1996", std::nullopt},
            {"1996.12.24", std::nullopt}, // day 1996
        },
        platform::RegionalSettings::german(), 2026);
}

// The text has no year, so whether 29 February exists depends on the year passed in. 2024 is a
// leap year and 2000 is one because 400 divides it; 2100 is not, as 100 divides it but 400 does
// not.
TEST(ShortDate, DayAndMonthAloneAreCheckedInTheCurrentYear) {
    const auto german = platform::RegionalSettings::german();
    EXPECT_EQ(parseShortDate("29.02", german, 2024), (CalendarDate{2024, 2, 29}));
    EXPECT_EQ(parseShortDate("29.02", german, 2026), std::nullopt);
    EXPECT_EQ(parseShortDate("29.02", german, 2000), (CalendarDate{2000, 2, 29}));
    EXPECT_EQ(parseShortDate("29.02", german, 2100), std::nullopt);
}

TEST(ShortDate, ReadsTheOrderAndSeparatorOfTheRegionalSettings) {
    // The order is binding and not guessed from the values: 24/12/1996 is refused as month 24
    // instead of being read with day and month swapped.
    expectParses(
        {
            {"12/24/1996", CalendarDate{1996, 12, 24}},
            {"2/29/96", CalendarDate{1996, 2, 29}},
            {"12/24", CalendarDate{2026, 12, 24}},
            {" 1 / 2 ", CalendarDate{2026, 1, 2}},
            {"24/12/1996", std::nullopt}, // month 24
            {"12.24.1996", std::nullopt},
            {"12/24/", std::nullopt},
        },
        settings(Order::MonthDayYear, '/'), 2026);
    // With the year first, a text of two numbers lacks its first field, not its last: 12-24 is
    // month 12 and day 24 of the current year.
    expectParses(
        {
            {"1996-12-24", CalendarDate{1996, 12, 24}},
            {"96-1-2", CalendarDate{1996, 1, 2}},
            {"12-24", CalendarDate{2026, 12, 24}}, // two numbers: month and day
            {"24-12-1996", std::nullopt},
        },
        settings(Order::YearMonthDay, '-'), 2026);
    // Here the separator is itself a blank. A run of blanks between two numbers counts as one
    // separator, and blanks after the second number do not call for a year, unlike the final dot
    // in 24.12. above.
    expectParses(
        {
            {"24 12 1996", CalendarDate{1996, 12, 24}},
            {"24  12     ", CalendarDate{2026, 12, 24}}, // trailing blanks separate nothing
            {"24.12.1996", std::nullopt},
            {"24", std::nullopt},
        },
        settings(Order::DayMonthYear, ' '), 2026);
}

TEST(ShortDate, WritesTheFieldsOfTheShortDateFormat) {
    platform::RegionalSettings us = settings(Order::MonthDayYear, '/'); // M/d/yy
    // The copy starts with the German leading zeros, so both flags have to be cleared to get
    // 12/9/96 instead of 12/09/96.
    us.dayLeadingZero = false;
    us.monthLeadingZero = false;
    platform::RegionalSettings british = settings(Order::DayMonthYear, '/'); // dd/MM/yyyy
    british.fourDigitYear = true;
    platform::RegionalSettings swedish = settings(Order::YearMonthDay, '-'); // yyyy-MM-dd
    swedish.fourDigitYear = true;
    struct Case {
        platform::RegionalSettings regional;
        LocalDateTime moment;
        const char* expected;
    };
    // The 18 hours in the first case must not show up in the text. A two-digit year keeps its zero
    // even when day and month drop theirs: 2001 is written as 01 in 2/3/01.
    const Case cases[] = {
        {platform::RegionalSettings::german(), encodeDate(1996, 12, 9) + std::chrono::hours(18), "09.12.96"},
        {platform::RegionalSettings::german(), encodeDate(2005, 1, 31), "31.01.05"},
        {platform::RegionalSettings::german(), encodeDate(2000, 10, 10), "10.10.00"},
        {us, encodeDate(1996, 12, 9), "12/9/96"},
        {us, encodeDate(2001, 2, 3), "2/3/01"},
        {british, encodeDate(1996, 12, 9), "09/12/1996"},
        {swedish, encodeDate(1996, 12, 9), "1996-12-09"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatShortDate(c.moment, c.regional), c.expected);
    }
}

// The date passes through a two-digit year: 1996 is written as 96 and read back as 1900 + 96. The
// 2026 passed in plays no part, because the text contains a year.
TEST(ShortDate, ReadsWhatItWrites) {
    const auto german = platform::RegionalSettings::german();
    EXPECT_EQ(parseShortDate(formatShortDate(encodeDate(1996, 12, 9), german), german, 2026),
              (CalendarDate{1996, 12, 9}));
}

} // namespace
} // namespace store
} // namespace quendal

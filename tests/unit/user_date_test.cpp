// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dates the user writes: --from, --to and --date in ISO 8601 or the regional short date format, and
// the text "Since" of the settings.

#include "core/user_date.h"
#include "support/print_dates.h"

#include <gtest/gtest.h>
#include <string>

namespace quendal::core {
namespace {

using Order = platform::RegionalSettings::DateOrder;

platform::RegionalSettings regionalSettings(Order order, char separator) {
    platform::RegionalSettings regional = platform::RegionalSettings::german();
    regional.dateOrder = order;
    regional.dateSeparator = separator;
    return regional;
}

const platform::RegionalSettings kGerman = platform::RegionalSettings::german();
// As Qt's en_US locale gives it: M/d/yy.
const platform::RegionalSettings kUnitedStates = regionalSettings(Order::MonthDayYear, '/');
const platform::RegionalSettings kYearFirst = regionalSettings(Order::YearMonthDay, '-');

struct Case {
    std::string text;
    const platform::RegionalSettings& regional;
    std::optional<CalendarDate> date;
};

TEST(CommandLineDate, ReadsTheShortDateFormatWithTheLogsYearsOfTwoDigits) {
    const Case cases[] = {
        {"01.12.26", kGerman, CalendarDate{2026, 12, 1}},
        {"1.12.96", kGerman, CalendarDate{1996, 12, 1}},
        {"29.02.00", kGerman, CalendarDate{2000, 2, 29}},
        {"01.12.1926", kGerman, CalendarDate{1926, 12, 1}},
        {"24.12", kGerman, CalendarDate{2026, 12, 24}},
        {"12/01/26", kUnitedStates, CalendarDate{2026, 12, 1}},
        {"12/24", kUnitedStates, CalendarDate{2026, 12, 24}},
        {"26-12-01", kYearFirst, CalendarDate{2026, 12, 1}},
        {"32.12.26", kGerman, std::nullopt},
        {"01.12.26", kUnitedStates, std::nullopt}, // a German date is no American one
        {"gestern", kGerman, std::nullopt},
        {"", kGerman, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(commandLineDate(c.text, c.regional, 2026), c.date);
    }
}

// (Settings of the year-month-day order with hyphens read ISO dates as their own short dates.)
TEST(CommandLineDate, ReadsIsoDatesWhateverTheRegionalSettings) {
    for (const platform::RegionalSettings* regional : {&kGerman, &kUnitedStates}) {
        const Case cases[] = {
            {"2026-12-01", *regional, CalendarDate{2026, 12, 1}},
            {"1996-07-01", *regional, CalendarDate{1996, 7, 1}},
            {"2024-02-29", *regional, CalendarDate{2024, 2, 29}},
            {"2026-02-29", *regional, std::nullopt}, // no leap year
            {"2026-13-01", *regional, std::nullopt},
            {"2026-04-31", *regional, std::nullopt},
            {"0000-01-01", *regional, std::nullopt},
            {"2026-12-1", *regional, std::nullopt},
            {"2026-12-01x", *regional, std::nullopt},
            {"2026/12/01", *regional, std::nullopt},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            EXPECT_EQ(commandLineDate(c.text, c.regional, 2026), c.date);
        }
    }
}

TEST(CommandLineDate, WithoutACurrentYearOnlyADateWithItsYear) {
    EXPECT_EQ(commandLineDate("24.12", kGerman, std::nullopt), std::nullopt);
    EXPECT_EQ(commandLineDate("24.12.26", kGerman, std::nullopt), (CalendarDate{2026, 12, 24}));
}

// The first start writes "dd.mm.yy", a reset of the totals the regional short date; a hand may write
// anything.
TEST(SinceDate, ReadsTheTextsTheProgramWritesInEitherRegionalSettings) {
    const Case cases[] = {
        {"21.12.26", kGerman, CalendarDate{2026, 12, 21}},
        {"01.12.96", kGerman, CalendarDate{1996, 12, 1}},
        {"21.12.26", kUnitedStates, CalendarDate{2026, 12, 21}},
        {"12/21/26", kUnitedStates, CalendarDate{2026, 12, 21}},
        {"12/21/2026", kUnitedStates, CalendarDate{2026, 12, 21}},
        {"26-12-21", kYearFirst, CalendarDate{2026, 12, 21}},
        {"2026-12-21", kGerman, CalendarDate{2026, 12, 21}},
        {"12/21/26", kGerman, std::nullopt},
        {"21.12.", kGerman, std::nullopt},
        {"21.12", kGerman, std::nullopt},
        {"seit Weihnachten", kUnitedStates, std::nullopt},
        {"", kGerman, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sinceDate(c.text, c.regional), c.date);
    }
}

} // namespace
} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dates of --from, --to and --date.

#include "core/command_line_date.h"

#include <gtest/gtest.h>
#include <string>

namespace quendal::core {
namespace {

// A year of two digits can fall in either century: 26 is expected as 2026, 96 as 1996 and 00 as
// 2000, while 1926 written in full stays. Text that is no date, such as day 32 or an empty string,
// gives no value.
TEST(CommandLineDate, ReadsTheShortDateFormatWithTheLogsYearsOfTwoDigits) {
    const platform::RegionalSettings german = platform::RegionalSettings::german();
    platform::RegionalSettings iso = german;
    iso.dateOrder = platform::RegionalSettings::DateOrder::YearMonthDay;
    iso.dateSeparator = '-';
    struct Case {
        std::string text;
        // Refers to the locals german and iso, which must outlive the table.
        const platform::RegionalSettings& regional;
        std::optional<CalendarDate> date;
    };
    const Case cases[] = {
        {"01.12.26", german, CalendarDate{2026, 12, 1}},
        {"1.12.96", german, CalendarDate{1996, 12, 1}},
        {"29.02.00", german, CalendarDate{2000, 2, 29}},
        {"01.12.1926", german, CalendarDate{1926, 12, 1}},
        {"24.12", german, CalendarDate{2026, 12, 24}},
        {"26-12-01", iso, CalendarDate{2026, 12, 1}},
        {"32.12.26", german, std::nullopt},
        {"gestern", german, std::nullopt},
        {"", german, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The year is passed in as 2026, and 24.12, which names none, is expected in it.
        EXPECT_EQ(commandLineDate(c.text, c.regional, 2026), c.date);
    }
}

} // namespace
} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/date_time.h"
#include "ui/display_format.h"

#include <climits>
#include <gtest/gtest.h>

namespace quendal::ui {
namespace {

// Compares the text forms of amounts, integers and durations with literal expected strings.
// Amounts are whole hundredths, written with a comma and two decimals. The two append functions
// are given a string that already holds a character, so a version that replaced the text instead
// of adding to it would fail.
TEST(FormatAmount, PfennigWithACommaAndTwoDecimals) {
    struct Case {
        std::int64_t amount;
        const char* text;
    };
    const Case cases[] = {
        {0, "0,00"},
        {5, "0,05"},
        {7, "0,07"},
        {100, "1,00"},
        {138, "1,38"},
        {1000, "10,00"},
        {1380, "13,80"},
        {12345678, "123456,78"}, // no thousands separator
        {-138, "-1,38"},
        {-5, "-0,05"},
        {INT32_MAX, "21474836,47"},
        {INT32_MIN, "-21474836,48"},
        // sums of many calls
        {INT32_MAX + 1LL, "21474836,48"},
        {INT64_MAX, "92233720368547758,07"},
        {INT64_MIN, "-92233720368547758,08"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatAmount(c.amount), c.text) << c.amount;
        // For 138 the result must be "x1,38": the text before it stays.
        std::string appended = "x";
        appendAmount(appended, c.amount);
        EXPECT_EQ(appended, std::string("x") + c.text) << c.amount;
    }
}

TEST(AppendDecimal, WritesWhatToStringWrites) {
    // LLONG_MIN has no positive counterpart in 64 bits, so a conversion that merely dropped the
    // sign by negating would overflow on it.
    for (const std::int64_t value : {0LL, 7LL, -7LL, 1996LL, 86399LL, -1000LL, LLONG_MAX, LLONG_MIN}) {
        std::string text = ";";
        appendDecimal(text, value);
        EXPECT_EQ(text, ";" + std::to_string(value));
    }
}

TEST(FormatDuration, MinutesAndSecondsBelowAnHourThenHours) {
    struct Case {
        Duration duration;
        const char* text;
    };
    const LocalDateTime callStart = encodeDate(1996, 12, 19) + encodeTime(14, 0, 0);
    // Hours appear from 3600 seconds on. 25 hours leave 1 hour once the day is dropped, and
    // 59.9996 seconds round to 60.000, which carries into the minutes as "1:00".
    const Case cases[] = {
        {Duration::zero(), "0:00"},
        {encodeTime(0, 0, 11), "0:11"},
        {encodeTime(0, 9, 5), "9:05"},
        {encodeTime(0, 9, 59), "9:59"},
        {encodeTime(0, 59, 59), "59:59"},
        {encodeTime(1, 0, 0), "1:00:00"},
        {encodeTime(1, 1, 1), "1:01:01"},
        {encodeTime(1, 2, 3), "1:02:03"},
        {encodeTime(12, 0, 0), "12:00:00"},
        {encodeTime(25, 0, 0), "1:00:00"},                                    // whole days are dropped
        {encodeTime(0, 0, 59, 999) + std::chrono::microseconds(600), "1:00"}, // rounded to the millisecond
        // The difference of two moments of a day.
        {(callStart + encodeTime(0, 0, 10)) - callStart, "0:10"},
        {-encodeTime(0, 0, 5), "0:00"}, // a clock set back
    };
    for (const Case& c : cases) {
        // The conversion to seconds as a double serves the failure message only.
        EXPECT_EQ(formatDuration(c.duration), c.text)
            << std::chrono::duration<double>(c.duration).count() << " s";
    }
}

} // namespace
} // namespace quendal::ui

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/date_time.h"

#include <array>
#include <cmath>

namespace quendal {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86400000;

constexpr std::array<std::string_view, 12> kMonthNames = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember",
};

// Days from 0001-01-01 (proleptic Gregorian) to the given date.
constexpr std::int64_t daysFromCivil(int year, int month, int day) {
    // Howard Hinnant's algorithm, shifted so that 1899-12-30 becomes day 0 below.
    const int y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<std::int64_t>(y - era * 400);
    const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

// Worked out at compile time, so that dates encoded while other files' globals are set up come out right.
constexpr std::int64_t kEpoch = daysFromCivil(1899, 12, 30);

CalendarDate civilFromDays(std::int64_t days) {
    const std::int64_t z = days;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const auto day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const auto month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const auto year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// Splits a moment into whole days and milliseconds of the day, rounding to the millisecond first so that
// 0.99999999 of a day becomes the next midnight instead of 23:59:59.999.
void splitMoment(DateTime moment, std::int64_t& days, std::int64_t& milliseconds) {
    const auto total =
        static_cast<std::int64_t>(std::llround(moment * static_cast<double>(kMillisecondsPerDay)));
    days = total / kMillisecondsPerDay;
    milliseconds = total % kMillisecondsPerDay;
    if (milliseconds < 0) {
        milliseconds += kMillisecondsPerDay;
        --days;
    }
}

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

DateTime encodeDate(int year, int month, int day) {
    return static_cast<DateTime>(daysFromCivil(year, month, day) - kEpoch);
}

DateTime encodeTime(int hour, int minute, int second, int millisecond) {
    const std::int64_t ms =
        ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<DateTime>(ms) / static_cast<double>(kMillisecondsPerDay);
}

DateTime dateOf(DateTime moment) {
    std::int64_t days = 0;
    std::int64_t ms = 0;
    splitMoment(moment, days, ms);
    return static_cast<DateTime>(days);
}

DateTime timeOf(DateTime moment) {
    std::int64_t days = 0;
    std::int64_t ms = 0;
    splitMoment(moment, days, ms);
    return static_cast<DateTime>(ms) / static_cast<double>(kMillisecondsPerDay);
}

CalendarDate decodeDate(DateTime moment) {
    std::int64_t days = 0;
    std::int64_t ms = 0;
    splitMoment(moment, days, ms);
    return civilFromDays(days + kEpoch);
}

TimeOfDay decodeTime(DateTime moment) {
    std::int64_t days = 0;
    std::int64_t ms = 0;
    splitMoment(moment, days, ms);
    TimeOfDay t;
    t.millisecond = static_cast<int>(ms % 1000);
    const std::int64_t seconds = ms / 1000;
    t.second = static_cast<int>(seconds % 60);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.hour = static_cast<int>(seconds / 3600);
    return t;
}

int dayOfWeek(DateTime moment) {
    std::int64_t days = 0;
    std::int64_t ms = 0;
    splitMoment(moment, days, ms);
    // Day 0, 30 December 1899, was a Saturday (7); day 1 a Sunday (1).
    const std::int64_t weekDay = ((days % 7) + 7) % 7;
    return static_cast<int>((weekDay + 6) % 7 + 1);
}

std::string_view germanWeekdayName(int dayOfWeek) {
    static constexpr std::array<std::string_view, 7> kWeekdayNames = {
        "Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? kWeekdayNames[static_cast<std::size_t>(dayOfWeek - 1)]
                                            : std::string_view();
}

std::string_view germanMonthName(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : std::string_view();
}

} // namespace quendal

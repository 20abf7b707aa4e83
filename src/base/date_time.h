// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A moment as a count of days since 30 December 1899 (local time); the fraction is the time of day.
// Durations use the same unit. The helpers convert between this form and calendar fields.

#include <cstdint>
#include <string_view>

namespace quendal {

using DateTime = double;

inline constexpr double kSecondInDays = 1.0 / 86400.0;
inline constexpr double kTenthSecondInDays = 1.0 / 864000.0;
inline constexpr double kHundredthSecondInDays = 1.0 / 8640000.0;

struct CalendarDate {
    int year = 1899;
    int month = 12;
    int day = 30;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// False for a date that does not exist in the calendar (month 0, 31 April, ...).
bool isValidDate(int year, int month, int day);

// The date part of a valid date; the caller checks validity first.
DateTime encodeDate(int year, int month, int day);
DateTime encodeTime(int hour, int minute, int second, int millisecond = 0);

// Whole days of a moment (its date) and its fraction (its time of day).
DateTime dateOf(DateTime moment);
DateTime timeOf(DateTime moment);

CalendarDate decodeDate(DateTime moment);
// The time of day rounded to the nearest millisecond; whole days are dropped.
TimeOfDay decodeTime(DateTime moment);
// 1 for Sunday to 7 for Saturday.
int dayOfWeek(DateTime moment);

// The German name of a day of the week, 1 Sunday to 7 Saturday: "Sonntag" ... "Samstag"; empty for any other
// number.
std::string_view germanWeekdayName(int dayOfWeek);

// The German name of a month, 1 to 12: "Januar" ... "Dezember"; empty for any other number.
std::string_view germanMonthName(int month);

} // namespace quendal

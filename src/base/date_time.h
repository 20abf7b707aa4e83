// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Dates and times of day as the user reads them: the wall clock in local time. They decide the tariff day
// and time, and they are what the log's start, "Since" and the budget's month are written in. A call's
// moments and durations are not kept in them (base/moment.h). The helpers convert between a local
// date-time and calendar fields.

#include "base/duration.h"

#include <chrono>
#include <string_view>

namespace quendal {

// A moment of the wall clock (universal time), as the system reads it; shown only in local time.
using WallTime = std::chrono::sys_time<Duration>;
// A date and time of day on the user's clock.
using LocalDateTime = std::chrono::local_time<Duration>;
// A date on the user's calendar.
using LocalDate = std::chrono::local_days;

struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// False for a date that does not exist in the calendar (month 0, 31 April, ...).
bool isValidDate(int year, int month, int day);

// A valid date; the caller checks validity first.
LocalDate encodeDate(int year, int month, int day);
// A time of day as the time since midnight; encodeDate(...) + encodeTime(...) is a LocalDateTime.
std::chrono::milliseconds encodeTime(int hour, int minute, int second, int millisecond = 0);

// The date of a moment.
LocalDate dateOf(LocalDateTime moment);
CalendarDate decodeDate(LocalDateTime moment);
// The time of day of a moment, to the millisecond it has reached (a fraction of a millisecond is dropped).
TimeOfDay decodeTime(LocalDateTime moment);
// 1 for Sunday to 7 for Saturday.
int dayOfWeek(LocalDateTime moment);

// The German name of a day of the week, 1 Sunday to 7 Saturday: "Sonntag" ... "Samstag"; empty for any other
// number.
std::string_view germanWeekdayName(int dayOfWeek);

// The German name of a month, 1 to 12: "Januar" ... "Dezember"; empty for any other number.
std::string_view germanMonthName(int month);

} // namespace quendal

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/date_time.h"

#include <array>

namespace quendal {
namespace {

// Converts between local date-times and plain calendar fields, and names weekdays and months in
// German. On the way in, isValidDate relies on daysInMonth, and encodeDate takes its fields
// unchecked, so a doubtful date has to pass isValidDate first; encodeTime gives the offset to add
// to that date. On the way out, dateOf floors a moment to its midnight, and decodeDate, decodeTime
// and dayOfWeek all start from that floor, so they agree on the day.
constexpr std::array<std::string_view, 12> kMonthNames = {
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember",
};

} // namespace

bool isLeapYear(int year) {
    return std::chrono::year(year).is_leap();
}

int daysInMonth(int year, int month) {
    // A month outside 1 to 12 is answered before chrono sees it, because the last day of an
    // invalid month is unspecified.
    if (month < 1 || month > 12) {
        return 0;
    }
    const std::chrono::year_month_day_last last(
        std::chrono::year(year),
        std::chrono::month_day_last(std::chrono::month(static_cast<unsigned>(month))));
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool isValidDate(int year, int month, int day) {
    // 29 February passes for 1996 but fails for 1997, where daysInMonth gives 28.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

LocalDate encodeDate(int year, int month, int day) {
    return LocalDate(std::chrono::year_month_day(std::chrono::year(year),
                                                 std::chrono::month(static_cast<unsigned>(month)),
                                                 std::chrono::day(static_cast<unsigned>(day))));
}

std::chrono::milliseconds encodeTime(int hour, int minute, int second, int millisecond) {
    return std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second) +
           std::chrono::milliseconds(millisecond);
}

LocalDate dateOf(LocalDateTime moment) {
    return std::chrono::floor<std::chrono::days>(moment);
}

CalendarDate decodeDate(LocalDateTime moment) {
    const std::chrono::year_month_day date(dateOf(moment));
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

TimeOfDay decodeTime(LocalDateTime moment) {
    using namespace std::chrono;
    // Taking off the floored date leaves 0 to just under 24 hours, before 1970 too, so no field is
    // negative. Rounding instead could turn 23:59:59.9996 into hour 24.
    const hh_mm_ss<milliseconds> split(floor<milliseconds>(moment - dateOf(moment)));
    return {static_cast<int>(split.hours().count()), static_cast<int>(split.minutes().count()),
            static_cast<int>(split.seconds().count()), static_cast<int>(split.subseconds().count())};
}

int dayOfWeek(LocalDateTime moment) {
    // c_encoding counts from Sunday as 0: Thursday, 19 December 1996, gives 4 + 1 = 5.
    return static_cast<int>(std::chrono::weekday(dateOf(moment)).c_encoding()) + 1;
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

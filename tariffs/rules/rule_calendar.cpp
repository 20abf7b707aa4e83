// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "rule_calendar.h"

#include <algorithm>

namespace quendal::rules {
namespace {

// Works out which facts a rule can ask of a calendar day and tests rules against them. dayFacts
// turns a raw date into a weekday, a month-day value and the distance from Easter; a fact it
// cannot give stays unset and then matches nothing. matchesDay tries the items of a day list
// through matchesItem, while coversMinute looks at the time range alone. Weekdays, dates and
// minutes all go through within and so wrap in the same way.
constexpr int kFirstGregorianYear = 1583;

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The day of the year, 1 January being 1; a day beyond its month's end counts on into the next.
int dayOfYear(int year, int monthDayValue) {
    static constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int month = monthDayValue / 100;
    const int day = monthDayValue % 100;
    return kDaysBefore[month - 1] + day + (month > 2 && isLeapYear(year) ? 1 : 0);
}

// first..last, both included, wrapping past the end when first comes after last.
bool within(int value, int first, int last) {
    // Friday to Monday is 5..1: 6 passes by value >= first, 0 by value <= last, 3 by neither.
    return first <= last ? value >= first && value <= last : value >= first || value <= last;
}

} // namespace

int easterSunday(int year) {
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    // For 2024, h is 4, l is 5 and m is 0: 123 / 31 gives month 3 and 123 % 31 + 1 gives day 31,
    // hence 331.
    return monthDay(month, day);
}

DayFacts dayFacts(int day, int month, int year, int dayOfWeek, bool holiday) {
    DayFacts facts;
    if (holiday) {
        facts.weekday = kSunday;
    } else if (dayOfWeek >= 1 && dayOfWeek <= kDaysPerWeek) {
        facts.weekday = dayOfWeek - 1;
    }
    if (month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        facts.monthDay = monthDay(month, day);
        if (year >= kFirstGregorianYear) {
            // 1 April 2024 is day 92 and Easter is day 91, so the offset is 1.
            facts.easterOffset = dayOfYear(year, facts.monthDay) - dayOfYear(year, easterSunday(year));
        }
    }
    return facts;
}

bool matchesItem(const DayItem& item, const DayFacts& day) {
    switch (item.kind) {
    case DayItem::Kind::Weekdays:
        // An unset weekday must be caught first: -1 would pass within for a wrapping range such as
        // 5..1.
        return day.weekday >= 0 && within(day.weekday, item.first, item.last);
    case DayItem::Kind::Dates:
        return day.monthDay >= 0 && within(day.monthDay, item.first, item.last);
    case DayItem::Kind::Easter:
        // An unset offset equals no int, so such a day matches no Easter item.
        return day.easterOffset == item.first;
    }
    return false;
}

bool matchesDay(const Rule& rule, const DayFacts& day) {
    return rule.days.empty() || std::any_of(rule.days.begin(), rule.days.end(),
                                            [&day](const DayItem& item) { return matchesItem(item, day); });
}

bool coversMinute(const Rule& rule, int minute) {
    return !rule.times || within(minute, rule.times->firstMinute, rule.times->lastMinute);
}

} // namespace quendal::rules

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

// When a rule holds: the facts of a day that its day list can name, and the minutes its time range covers.

#include "rule_set.h"

#include <optional>

namespace quendal::rules {

// What the day list of a rule can ask of a day.
struct DayFacts {
    int weekday = -1;                // 0 Sunday to 6 Saturday; -1 for none
    int monthDay = -1;               // month * 100 + day; -1 for none
    std::optional<int> easterOffset; // days after Easter Sunday of the year (negative before it)
};

// The facts of a date as the charge counter hands it over: dayOfWeek 1 Sunday to 7 Saturday. A holiday
// counts as a Sunday. A month or day out of range names no date; a year before 1583 (before the Gregorian
// calendar) has no Easter.
DayFacts dayFacts(int day, int month, int year, int dayOfWeek, bool holiday);

// Easter Sunday of a Gregorian year as month * 100 + day (Meeus/Jones/Butcher).
int easterSunday(int year);

bool matchesItem(const DayItem& item, const DayFacts& day);

// Whether the rule's day list names the day (an empty list names every day).
bool matchesDay(const Rule& rule, const DayFacts& day);

// Whether the rule's time range covers the minute of the day (0 to 1439); without one, every minute.
bool coversMinute(const Rule& rule, int minute);

} // namespace quendal::rules

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

// The tariff times and days that the charge counter passes back as indexes. A tariff time is one
// combination of the rules in force across the areas, so that it tells each area's unit length. A tariff
// day is one course of tariff times over a day's minutes; the date, weekday and holiday flag of
// GetCurrentDay choose it through the rules whose day lists they match.

#include "rule_calendar.h"
#include "rule_set.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quendal::rules {

struct TariffTime {
    std::vector<int> rules; // per area, the index of its rule in force (0 its default)
    std::string name;       // the time windows of those rules ("Mo–Fr 09:00–12:00")
};

struct TariffDay {
    std::vector<std::pair<int, int>> starts; // (first minute, tariff time), from minute 0 on, ascending
    std::string name;                        // the days of the rules in force that day ("Mo–Fr")
};

struct TariffTables {
    std::vector<TariffTime> times;
    std::vector<TariffDay> days;
    // Which rules of all areas (in area and file order, the defaults left out) name a day, and its tariff
    // day.
    std::map<std::vector<bool>, int> dayOfRules;
};

// The tables of the areas. Every day that GetCurrentDay can be asked about finds its tariff day there: a
// day item asks only one of the weekday, the date or the offset from Easter, so the rules that match a day
// are those that match its weekday, those that match its date and those that match its offset, and every
// combination of these three is worked out. None when the tables would hold more tariff times or days
// than a 16-bit index counts.
std::optional<TariffTables> buildTariffTables(std::span<const RuleSet> areas);

// The tariff day of a day.
int tariffDayOf(const TariffTables& tables, std::span<const RuleSet> areas, const DayFacts& day);

// The tariff time at a minute of a tariff day (0 to 1439), or -1 for a tariff day the tables do not hold.
int tariffTimeAt(const TariffTables& tables, int tariffDay, int minute);

} // namespace quendal::rules

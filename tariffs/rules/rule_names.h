// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

// The names of tariff times and days: the time window of a rule in German, short enough for the cost
// window ("Mo–Fr 09:00–18:00", "Sa, So", "25.12.", "Ostern+1 05:00–21:00").

#include "rule_set.h"

#include <string>

namespace quendal::rules {

// The name of the default charge, which holds where no rule does.
inline constexpr const char* kDefaultName = "Standard";

// The days of a rule: "Mo–Fr", "Fr–Mo", "Sa, So", "25.12.", "27.12.–30.12.", "Ostern", "Ostern-2";
// "täglich" for every day. More than three items show the first two and "u. a.".
std::string daysName(const Rule& rule);

// The minutes of a rule, the end as the minute the range ends at: 9:00..17:59 is "09:00–18:00",
// 21:00..1:59 is "21:00–02:00". Empty for the whole day.
std::string timesName(const Rule& rule);

// Days and minutes together ("Mo–Fr 09:00–18:00", "Sa, So", "täglich 21:00–06:00").
std::string windowName(const Rule& rule);

// "hh:mm" of a minute of the day; 1440 is "24:00".
std::string clockText(int minute);

} // namespace quendal::rules

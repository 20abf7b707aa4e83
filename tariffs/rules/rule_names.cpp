// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "rule_names.h"

#include <array>
#include <cstddef>

namespace quendal::rules {
namespace {

// Turns a rule's days and time range into short German text. windowName joins daysName, which
// names the listed items through itemName, with timesName, which writes minutes through clockText.
// The functions keep no state and take the values as they come: weekdays must be 0 to 6, since
// they index kWeekdayShortNames unchecked.
constexpr std::size_t kListedItems = 3;
constexpr std::string_view kRangeDash = "–";

constexpr std::array<const char*, kDaysPerWeek> kWeekdayShortNames = {"So", "Mo", "Di", "Mi",
                                                                      "Do", "Fr", "Sa"};

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// 1225 splits into 25 and 12 and becomes "25.12.".
std::string dateText(int date) {
    return twoDigits(date % 100) + "." + twoDigits(date / 100) + ".";
}

std::string itemName(const DayItem& item) {
    switch (item.kind) {
    case DayItem::Kind::Weekdays: {
        std::string name = kWeekdayShortNames[static_cast<std::size_t>(item.first)];
        return item.first == item.last
                   ? name
                   : name + std::string(kRangeDash) + kWeekdayShortNames[static_cast<std::size_t>(item.last)];
    }
    case DayItem::Kind::Dates:
        return item.first == item.last ? dateText(item.first)
                                       : dateText(item.first) + std::string(kRangeDash) + dateText(item.last);
    case DayItem::Kind::Easter:
        if (item.first == 0) {
            return "Ostern";
        }
        // The sign is written by hand and the number without it, so -2 gives "Ostern-2".
        return "Ostern" + std::string(item.first > 0 ? "+" : "-") +
               std::to_string(item.first > 0 ? item.first : -item.first);
    }
    return {};
}

} // namespace

std::string clockText(int minute) {
    return twoDigits(minute / 60) + ":" + twoDigits(minute % 60);
}

std::string daysName(const Rule& rule) {
    if (rule.days.empty()) {
        return "täglich";
    }
    // Three items are all shown; with four, two are shown and "u. a." stands for the rest.
    const std::size_t shown = rule.days.size() > kListedItems ? kListedItems - 1 : rule.days.size();
    std::string name;
    for (std::size_t i = 0; i < shown; ++i) {
        name += (i == 0 ? "" : ", ") + itemName(rule.days[i]);
    }
    return shown < rule.days.size() ? name + " u. a." : name;
}

std::string timesName(const Rule& rule) {
    if (!rule.times) {
        return {};
    }
    // lastMinute still belongs to the range, so the end shown is one later: 1079 becomes "18:00"
    // and 1439 becomes "24:00".
    return clockText(rule.times->firstMinute) + std::string(kRangeDash) +
           clockText(rule.times->lastMinute + 1);
}

std::string windowName(const Rule& rule) {
    const std::string times = timesName(rule);
    return times.empty() ? daysName(rule) : daysName(rule) + " " + times;
}

} // namespace quendal::rules

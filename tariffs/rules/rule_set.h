// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

// One rule file (*.rst, the rule-file format of the KDE dialer) as read: the tariff area's name, its
// currency, its default charge and its rules in file order.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quendal::rules {

// 0 Sunday to 6 Saturday.
inline constexpr int kSunday = 0;
inline constexpr int kDaysPerWeek = 7;
inline constexpr int kMinutesPerDay = 24 * 60;

// A date of the year as one number that orders dates: month * 100 + day (25 December is 1225).
constexpr int monthDay(int month, int day) {
    return month * 100 + day;
}

// One item of a rule's day list. A range wraps when its first day comes after its last (friday..monday,
// 12/27..01/02).
struct DayItem {
    enum class Kind { Weekdays, Dates, Easter };
    Kind kind = Kind::Weekdays;
    int first = 0; // a weekday, a monthDay, or the offset in days from Easter Sunday
    int last = 0;  // as first; for Easter the same as first
};

// The minutes of the day a rule covers, both included: 9:00..17:59 is 540 to 1079. A range whose first
// minute comes after its last covers the evening and the morning of the same day (21:00..5:00).
struct TimeRange {
    int firstMinute = 0;
    int lastMinute = kMinutesPerDay - 1;
};

// A price charged for every period of a duration: "use (0.12, 90)" is 12 hundredths of the currency per
// 9000 hundredths of a second.
struct Charge {
    std::int64_t price = 0;    // hundredths of the currency, above 0
    std::int64_t duration = 0; // hundredths of a second, above 0
};

struct Rule {
    std::vector<DayItem> days;      // empty: every day
    std::optional<TimeRange> times; // none: the whole day
    Charge charge;
    int line = 0; // the line of the file it stands on
};

struct RuleSet {
    std::string name;
    std::string currency = "$"; // the format's default when currency_symbol= is missing
    int currencyLine = 0;       // the line of currency_symbol=, 0 without one
    // rules[0] is the default charge; the others are the "on" rules in file order, of which the last one
    // that matches a moment holds.
    std::vector<Rule> rules;
};

} // namespace quendal::rules

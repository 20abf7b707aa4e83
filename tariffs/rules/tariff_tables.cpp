// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "tariff_tables.h"

#include "rule_names.h"

#include <algorithm>
#include <cstddef>
#include <set>

namespace quendal::rules {
namespace {

// Works out ahead of time which rules hold at which minute on every kind of day, and numbers the
// results. Days are first reduced to the sets of rules they match, by weekday, date and Easter
// offset. TableBuilder turns each combination into a course of tariff times and stores equal times
// and equal courses once. Later lookups compute a day's rule set, find its tariff day and search
// that day's starts for the minute. They need the same areas in the same order as the build.
constexpr std::size_t kMaxIndexes = 32767;
// More kinds of days than this come only from files that name hundreds of days apart.
constexpr std::size_t kMaxDayKinds = 100000;
constexpr const char* kNoAreas = "keine Tarifbereiche";

using RuleBits = std::vector<bool>;

RuleBits rulesMatching(std::span<const RuleSet> areas, const DayFacts& day) {
    // The bits run through the areas and their rules in order, without the defaults at index 0.
    // changesOfDay and rulesInForce count through the same order, so all three loops must change
    // together.
    RuleBits bits;
    for (const RuleSet& area : areas) {
        for (std::size_t r = 1; r < area.rules.size(); ++r) {
            bits.push_back(matchesDay(area.rules[r], day));
        }
    }
    return bits;
}

// The different sets of matching rules over the weekdays, over the dates and over the offsets from Easter.
struct DayClasses {
    std::set<RuleBits> weekdays;
    std::set<RuleBits> dates;
    std::set<RuleBits> easterOffsets;
};

DayClasses dayClassesOf(std::span<const RuleSet> areas) {
    DayClasses classes;
    // Each pass varies one fact and leaves the others at -1 or nullopt. Starting at -1 adds the
    // day with no weekday set. The sets drop repeats: a lone rule for monday..friday leaves two
    // weekday sets.
    for (int weekday = -1; weekday < kDaysPerWeek; ++weekday) {
        classes.weekdays.insert(rulesMatching(areas, {weekday, -1, std::nullopt}));
    }
    classes.dates.insert(rulesMatching(areas, {-1, -1, std::nullopt}));
    for (int month = 1; month <= 12; ++month) {
        // Every month runs to 31, so dates such as 02/30 are tried as well and leap years need no
        // special case.
        for (int day = 1; day <= 31; ++day) {
            classes.dates.insert(rulesMatching(areas, {-1, monthDay(month, day), std::nullopt}));
        }
    }
    // Only offsets that some rule names can match an Easter item, so the others are covered by
    // this one entry without an offset.
    classes.easterOffsets.insert(rulesMatching(areas, {-1, -1, std::nullopt}));
    for (const RuleSet& area : areas) {
        for (const Rule& rule : area.rules) {
            for (const DayItem& item : rule.days) {
                if (item.kind == DayItem::Kind::Easter) {
                    classes.easterOffsets.insert(rulesMatching(areas, {-1, -1, item.first}));
                }
            }
        }
    }
    return classes;
}

// A rule holds on a day if its weekday, its date or its Easter offset matches. The three sets must
// come from the same areas and so have equal length.
RuleBits unionOf(const RuleBits& a, const RuleBits& b, const RuleBits& c) {
    RuleBits bits(a.size());
    for (std::size_t i = 0; i < bits.size(); ++i) {
        bits[i] = a[i] || b[i] || c[i];
    }
    return bits;
}

// The minutes at which a rule of the day begins or ends, and midnight.
std::vector<int> changesOfDay(std::span<const RuleSet> areas, const RuleBits& matching) {
    // Minute 0 is always present, so every course starts there, which tariffTimeAt relies on.
    std::vector<int> minutes{0};
    std::size_t bit = 0;
    for (const RuleSet& area : areas) {
        for (std::size_t r = 1; r < area.rules.size(); ++r, ++bit) {
            const std::optional<TimeRange>& times = area.rules[r].times;
            // A rule without times holds all day and adds no change. The loop header still
            // advances bit, which keeps it on the right rule.
            if (!matching[bit] || !times) {
                continue;
            }
            minutes.push_back(times->firstMinute);
            // The range includes its last minute, so the change comes one later: 9:00..17:59 gives
            // 540 and 1080, and 21:00..5:00 gives 1260 and 301. A range ending at 23:59 adds none,
            // as 1440 is past the day.
            if (times->lastMinute + 1 < kMinutesPerDay) {
                minutes.push_back(times->lastMinute + 1);
            }
        }
    }
    std::sort(minutes.begin(), minutes.end());
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());
    return minutes;
}

// Per area the last rule that matches the day and covers the minute, else the default.
std::vector<int> rulesInForce(std::span<const RuleSet> areas, const RuleBits& matching, int minute) {
    std::vector<int> inForce;
    std::size_t bit = 0;
    for (const RuleSet& area : areas) {
        int current = 0;
        for (std::size_t r = 1; r < area.rules.size(); ++r, ++bit) {
            if (matching[bit] && coversMinute(area.rules[r], minute)) {
                // Goes on after a match, so a later rule in the file overrides an earlier one.
                current = static_cast<int>(r);
            }
        }
        inForce.push_back(current);
    }
    return inForce;
}

void addDistinct(std::vector<std::string>& names, std::string name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(std::move(name));
    }
}

std::string joined(const std::vector<std::string>& names, const char* empty) {
    if (names.empty()) {
        return empty;
    }
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : " / ") + name;
    }
    return text;
}

std::string tariffTimeName(std::span<const RuleSet> areas, const std::vector<int>& inForce) {
    if (areas.empty()) {
        return kNoAreas;
    }
    std::vector<std::string> names;
    for (std::size_t a = 0; a < areas.size(); ++a) {
        const int r = inForce[a];
        // An area on its default adds kDefaultName, and areas with equal windows share one entry.
        addDistinct(names, r == 0 ? kDefaultName : windowName(areas[a].rules[static_cast<std::size_t>(r)]));
    }
    return joined(names, kDefaultName);
}

std::string tariffDayName(std::span<const RuleSet> areas, const TariffTables& tables,
                          const std::vector<std::pair<int, int>>& starts) {
    if (areas.empty()) {
        return kNoAreas;
    }
    std::vector<std::string> names;
    for (const auto& [minute, time] : starts) {
        // Reads the tariff times by index, so those in starts must already be in the tables. Only
        // rules in force at some minute give a name; one overridden all day does not appear.
        const std::vector<int>& inForce = tables.times[static_cast<std::size_t>(time)].rules;
        for (std::size_t a = 0; a < areas.size(); ++a) {
            if (inForce[a] != 0) {
                addDistinct(names, daysName(areas[a].rules[static_cast<std::size_t>(inForce[a])]));
            }
        }
    }
    return joined(names, kDefaultName);
}

// Collects the tables while giving each distinct combination of rules and each distinct course one
// index. After a failed addDay the maps may hold an index without an entry, so the builder must
// then be dropped.
class TableBuilder {
  public:
    explicit TableBuilder(std::span<const RuleSet> areas) : areas_(areas) {}

    // The tariff day of the rules that match a day, made with its tariff times when it is new.
    bool addDay(const RuleBits& matching) {
        // Different weekday, date and Easter sets can have the same union, which needs working out
        // once.
        if (tables_.dayOfRules.contains(matching)) {
            return true;
        }
        std::vector<std::pair<int, int>> starts;
        for (const int minute : changesOfDay(areas_, matching)) {
            const std::optional<int> time = tariffTimeOf(rulesInForce(areas_, matching, minute));
            if (!time) {
                return false;
            }
            // A change that leaves the rules in force as they were, such as the start of an
            // overridden rule, begins no new entry.
            if (starts.empty() || starts.back().second != *time) {
                starts.emplace_back(minute, *time);
            }
        }
        // Rule sets that lead to the same course share a tariff day. The next free index is
        // offered and takes effect only if the course is new.
        auto [found, added] = dayOfCourse_.emplace(starts, static_cast<int>(tables_.days.size()));
        if (added) {
            if (tables_.days.size() == kMaxIndexes) {
                return false;
            }
            tables_.days.push_back({starts, tariffDayName(areas_, tables_, starts)});
        }
        tables_.dayOfRules.emplace(matching, found->second);
        return true;
    }

    // Moves the tables out, so it must be the last call on the builder.
    TariffTables finish() { return std::move(tables_); }

  private:
    std::optional<int> tariffTimeOf(const std::vector<int>& inForce) {
        auto [found, added] = timeOfRules_.emplace(inForce, static_cast<int>(tables_.times.size()));
        if (added) {
            if (tables_.times.size() == kMaxIndexes) {
                return std::nullopt;
            }
            tables_.times.push_back({inForce, tariffTimeName(areas_, inForce)});
        }
        return found->second;
    }

    // A view, so the caller's areas must outlive the builder.
    std::span<const RuleSet> areas_;
    TariffTables tables_;
    std::map<std::vector<int>, int> timeOfRules_;
    std::map<std::vector<std::pair<int, int>>, int> dayOfCourse_;
};

} // namespace

std::optional<TariffTables> buildTariffTables(std::span<const RuleSet> areas) {
    const DayClasses classes = dayClassesOf(areas);
    // Checked before any table is built, because the loops below visit the full product: 2 weekday
    // sets, 3 date sets and 2 Easter sets make 12 calls of addDay.
    if (classes.weekdays.size() * classes.dates.size() * classes.easterOffsets.size() > kMaxDayKinds) {
        return std::nullopt;
    }
    TableBuilder builder(areas);
    for (const RuleBits& weekday : classes.weekdays) {
        for (const RuleBits& date : classes.dates) {
            for (const RuleBits& easter : classes.easterOffsets) {
                if (!builder.addDay(unionOf(weekday, date, easter))) {
                    return std::nullopt;
                }
            }
        }
    }
    return builder.finish();
}

int tariffDayOf(const TariffTables& tables, std::span<const RuleSet> areas, const DayFacts& day) {
    const auto found = tables.dayOfRules.find(rulesMatching(areas, day));
    // A rule set the tables do not hold falls back to tariff day 0.
    return found == tables.dayOfRules.end() ? 0 : found->second;
}

int tariffTimeAt(const TariffTables& tables, int tariffDay, int minute) {
    if (tariffDay < 0 || static_cast<std::size_t>(tariffDay) >= tables.days.size()) {
        return -1;
    }
    const std::vector<std::pair<int, int>>& starts = tables.days[static_cast<std::size_t>(tariffDay)].starts;
    // Finds the first start after the minute; the entry before it is in force. With starts at 0,
    // 540 and 1080, minute 1079 stops at 1080 and takes the entry of 540. The start at 0
    // guarantees an entry before it for any minute from 0 on.
    const auto after =
        std::upper_bound(starts.begin(), starts.end(), minute,
                         [](int value, const std::pair<int, int>& start) { return value < start.first; });
    return std::prev(after)->second;
}

} // namespace quendal::rules

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log_report_summary.h"

#include "base/date_time.h"
#include "base/text.h"

#include <algorithm>
#include <map>
#include <utility>

namespace quendal::core {
namespace {

using store::LoggedCall;

CurrencySum& partOf(std::vector<CurrencySum>& currencies, const std::string& currency) {
    const auto found = std::find_if(currencies.begin(), currencies.end(),
                                    [&](const CurrencySum& sum) { return sum.currency == currency; });
    if (found != currencies.end()) {
        return *found;
    }
    return currencies.emplace_back(CurrencySum{currency});
}

void addTally(Tally& tally, const Tally& more) {
    tally.calls += more.calls;
    tally.seconds += more.seconds;
    for (const CurrencySum& sum : more.currencies) {
        CurrencySum& part = partOf(tally.currencies, sum.currency);
        part.calls += sum.calls;
        part.seconds += sum.seconds;
        part.amount += sum.amount;
    }
}

// The destinations of a set of calls, told apart by name and currency. A call's destination is found by
// its name without copying it (most logs have one currency, so the name's list is short).
class DestinationTallies {
  public:
    Tally& of(const LoggedCall& call) {
        auto named = byName_.find(call.destination);
        if (named == byName_.end()) {
            named = byName_.emplace(call.destination, std::vector<std::size_t>()).first;
        }
        for (const std::size_t index : named->second) {
            if (sums_[index].currency == call.currency) {
                return sums_[index].tally;
            }
        }
        named->second.push_back(sums_.size());
        return sums_.emplace_back(DestinationSum{call.destination, call.currency, {}}).tally;
    }
    std::vector<DestinationSum> takeSums() { return std::move(sums_); }

  private:
    std::map<std::string, std::vector<std::size_t>, std::less<>> byName_;
    std::vector<DestinationSum> sums_;
};

std::vector<DestinationSum> sortedDestinations(DestinationTallies&& tallies) {
    std::vector<DestinationSum> destinations = tallies.takeSums();
    std::stable_sort(destinations.begin(), destinations.end(),
                     [](const DestinationSum& a, const DestinationSum& b) {
                         if (a.amount() != b.amount()) {
                             return a.amount() > b.amount();
                         }
                         const int order = compareText(a.name, b.name);
                         return order != 0 ? order < 0 : a.currency < b.currency;
                     });
    return destinations;
}

// Monday 0 to Sunday 6.
std::size_t weekdayIndex(const CalendarDate& date) {
    const int sundayFirst = dayOfWeek(encodeDate(date.year, date.month, date.day)); // 1 Sunday .. 7 Saturday
    return static_cast<std::size_t>((sundayFirst + 5) % 7);
}

} // namespace

void Tally::add(const LoggedCall& call) {
    ++calls;
    seconds += call.durationSeconds;
    CurrencySum& part = partOf(currencies, call.currency);
    ++part.calls;
    part.seconds += call.durationSeconds;
    part.amount += call.amount;
}

const CurrencySum* Tally::in(std::string_view currency) const {
    const auto found = std::find_if(currencies.begin(), currencies.end(),
                                    [&](const CurrencySum& sum) { return sum.currency == currency; });
    return found == currencies.end() ? nullptr : &*found;
}

ReportSummary summarizeCalls(const std::vector<LoggedCall>& calls) {
    struct MonthCalls {
        Tally tally;
        DestinationTallies destinations;
    };
    std::map<std::pair<int, int>, MonthCalls> byMonth;
    DestinationTallies destinations;
    ReportSummary summary;
    // A log is written in the order of the calls: most calls are in the month of the call before.
    std::pair<int, int> lastMonth{0, 0};
    MonthCalls* month = nullptr;
    for (const LoggedCall& call : calls) {
        if (month == nullptr || lastMonth != std::pair{call.date.year, call.date.month}) {
            lastMonth = {call.date.year, call.date.month};
            month = &byMonth[lastMonth];
        }
        month->tally.add(call);
        month->destinations.of(call).add(call);
        destinations.of(call).add(call);
        const auto hour = static_cast<std::size_t>(std::clamp(call.hour, 0, 23));
        summary.weekHours[weekdayIndex(call.date)][hour].add(call);
        summary.total.add(call);
    }
    summary.months.reserve(byMonth.size());
    for (auto& [key, month] : byMonth) {
        summary.months.push_back({key.first, key.second, std::move(month.tally),
                                  sortedDestinations(std::move(month.destinations))});
    }
    summary.destinations = sortedDestinations(std::move(destinations));
    return summary;
}

LeadingDestinations leadingDestinations(const ReportSummary& summary, std::string_view currency,
                                        std::size_t count) {
    LeadingDestinations result;
    for (const DestinationSum& destination : summary.destinations) {
        if (destination.currency != currency) {
            continue;
        }
        if (result.leading.size() < count) {
            result.leading.push_back(&destination);
        } else {
            ++result.otherCount;
            addTally(result.others, destination.tally);
        }
    }
    return result;
}

} // namespace quendal::core

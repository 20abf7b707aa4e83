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

// Destinations by name and currency; a std::map keeps them apart without a second look.
using DestinationTallies = std::map<std::pair<std::string, std::string>, Tally>;

std::vector<DestinationSum> sortedDestinations(DestinationTallies&& tallies) {
    std::vector<DestinationSum> destinations;
    destinations.reserve(tallies.size());
    for (auto& [key, tally] : tallies) {
        destinations.push_back({key.first, key.second, std::move(tally)});
    }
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
    for (const LoggedCall& call : calls) {
        MonthCalls& month = byMonth[{call.date.year, call.date.month}];
        month.tally.add(call);
        month.destinations[{call.destination, call.currency}].add(call);
        destinations[{call.destination, call.currency}].add(call);
        const auto hour = static_cast<std::size_t>(std::clamp(call.hour, 0, 23));
        summary.weekHours[weekdayIndex(call.date)][hour].add(call);
        summary.total.add(call);
    }
    summary.months.reserve(byMonth.size());
    for (auto& [key, month] : byMonth) {
        summary.months.push_back(
            {key.first, key.second, std::move(month.tally), sortedDestinations(std::move(month.destinations))});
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

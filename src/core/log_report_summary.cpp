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

// The sort of destinations: by amount, highest first, then by name (compareText, as the ranks of the
// names give it), then by currency.
struct DestinationOrder {
    std::int64_t amount;
    std::uint32_t nameRank;
    std::uint32_t currencyRank;
    std::uint32_t name;
    std::uint32_t currency;
    std::int64_t calls;
    std::int64_t seconds;
};

bool comesBefore(const DestinationOrder& a, const DestinationOrder& b) {
    if (a.amount != b.amount) {
        return a.amount > b.amount;
    }
    return a.nameRank != b.nameRank ? a.nameRank < b.nameRank : a.currencyRank < b.currencyRank;
}

// The position of each text in the sorted texts: one sort key per text, made once.
template <typename Texts, typename Less> std::vector<std::uint32_t> ranksOf(const Texts& texts, Less less) {
    std::vector<std::uint32_t> order(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<std::uint32_t>(i);
    }
    less(order);
    std::vector<std::uint32_t> ranks(texts.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        ranks[order[i]] = static_cast<std::uint32_t>(i);
    }
    return ranks;
}

std::vector<std::uint32_t> nameRanks(const std::deque<std::string>& names) {
    return ranksOf(names, [&names](std::vector<std::uint32_t>& order) {
        std::vector<TextSortKey> keys;
        keys.reserve(names.size());
        for (const std::string& name : names) {
            keys.push_back(sortKeyOf(name));
        }
        std::sort(order.begin(), order.end(), [&keys](std::uint32_t a, std::uint32_t b) {
            return compareSortKeys(keys[a], keys[b]) < 0;
        });
    });
}

std::vector<std::uint32_t> currencyRanks(const std::vector<std::string>& currencies) {
    return ranksOf(currencies, [&currencies](std::vector<std::uint32_t>& order) {
        std::sort(order.begin(), order.end(),
                  [&currencies](std::uint32_t a, std::uint32_t b) { return currencies[a] < currencies[b]; });
    });
}

constexpr std::uint64_t cellKey(std::uint32_t name, std::uint32_t currency) {
    return (static_cast<std::uint64_t>(name) << 32) | currency;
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

std::uint32_t CallSummarizer::nameId(const std::string& name) {
    const std::size_t size = name.size();
    const auto byte = [&name](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(name[at]));
    };
    const std::size_t slot =
        size == 0 ? 0 : (size * 7 + byte(0) * 3 + byte(size / 2) * 5 + byte(size - 1)) % recentNames_.size();
    if (const std::uint32_t recent = recentNames_[slot];
        recent != kNoName && sameShortText(names_[recent], name)) {
        return recent;
    }
    std::uint32_t id = 0;
    if (const auto found = nameIds_.find(name); found != nameIds_.end()) {
        id = found->second;
    } else {
        id = static_cast<std::uint32_t>(names_.size());
        nameIds_.emplace(names_.emplace_back(name), id);
    }
    recentNames_[slot] = id;
    return id;
}

CallSummarizer::Cell& CallSummarizer::cellOf(MonthCalls& month, std::uint32_t name, std::uint32_t currency) {
    if (name < kQuickNames && name < month.quickCells.size() && month.quickCells[name].second != nullptr &&
        month.quickCells[name].first == currency) {
        return *month.quickCells[name].second;
    }
    Cell& cell = month.cells[cellKey(name, currency)]; // a node's place never changes
    if (name < kQuickNames) {
        if (month.quickCells.size() <= name) {
            month.quickCells.resize(name + 1, {0, nullptr});
        }
        month.quickCells[name] = {currency, &cell};
    }
    return cell;
}

std::uint32_t CallSummarizer::currencyId(const std::string& currency) {
    if (lastCurrency_ < currencies_.size() && sameShortText(currencies_[lastCurrency_], currency)) {
        return static_cast<std::uint32_t>(lastCurrency_);
    }
    const auto found = std::find(currencies_.begin(), currencies_.end(), currency);
    lastCurrency_ = static_cast<std::size_t>(found - currencies_.begin());
    if (found == currencies_.end()) {
        currencies_.push_back(currency);
    }
    return static_cast<std::uint32_t>(lastCurrency_);
}

std::size_t CallSummarizer::weekdayIndexOf(const CalendarDate& date) {
    if (!(date == lastDate_)) {
        lastDate_ = date;
        lastWeekday_ = weekdayIndex(date);
    }
    return lastWeekday_;
}

CallSummarizer::Cell& CallSummarizer::NumberedTally::partOf(std::uint32_t currency) {
    const auto part = std::find_if(parts.begin(), parts.end(),
                                   [currency](const auto& numbered) { return numbered.first == currency; });
    return part != parts.end() ? part->second : parts.emplace_back(currency, Cell{}).second;
}

Tally CallSummarizer::NumberedTally::named(const std::vector<std::string>& currencies) const {
    Tally tally{calls, seconds, {}};
    tally.currencies.reserve(parts.size());
    for (const auto& [currency, cell] : parts) {
        tally.currencies.push_back({currencies[currency], cell.calls, cell.seconds, cell.amount});
    }
    return tally;
}

void CallSummarizer::add(const LoggedCall& call) {
    if (lastMonth_ == nullptr || lastMonthKey_ != std::pair{call.date.year, call.date.month}) {
        lastMonthKey_ = {call.date.year, call.date.month};
        lastMonth_ = &months_[lastMonthKey_];
    }
    const std::uint32_t currency = currencyId(call.currency);
    lastMonth_->tally.add(currency, call);
    Cell& cell = cellOf(*lastMonth_, nameId(call.destination), currency);
    ++cell.calls;
    cell.seconds += call.durationSeconds;
    cell.amount += call.amount;
    const auto hour = static_cast<std::size_t>(std::clamp(call.hour, 0, 23));
    weekHours_[weekdayIndexOf(call.date)][hour].add(currency, call);
    total_.add(currency, call);
}

ReportSummary CallSummarizer::finish() {
    const std::vector<std::uint32_t> names = nameRanks(names_);
    const std::vector<std::uint32_t> currencies = currencyRanks(currencies_);
    const auto orderOf = [&](std::uint64_t key, const Cell& cell) {
        const auto name = static_cast<std::uint32_t>(key >> 32);
        const auto currency = static_cast<std::uint32_t>(key & 0xFFFFFFFFU);
        return DestinationOrder{cell.amount, names[name], currencies[currency], name,
                                currency,    cell.calls,  cell.seconds};
    };
    const auto sums = [this](std::vector<DestinationOrder>& order) {
        std::sort(order.begin(), order.end(), comesBefore);
        std::vector<DestinationSum> destinations;
        destinations.reserve(order.size());
        for (const DestinationOrder& d : order) {
            const std::string& currency = currencies_[d.currency];
            destinations.push_back(
                {names_[d.name], currency,
                 Tally{d.calls, d.seconds, {CurrencySum{currency, d.calls, d.seconds, d.amount}}}});
        }
        return destinations;
    };
    ReportSummary summary;
    for (std::size_t day = 0; day < kDaysOfWeek; ++day) {
        for (std::size_t hour = 0; hour < kHoursOfDay; ++hour) {
            summary.weekHours[day][hour] = weekHours_[day][hour].named(currencies_);
        }
    }
    summary.total = total_.named(currencies_);
    std::unordered_map<std::uint64_t, Cell> all;
    summary.months.reserve(months_.size());
    for (auto& [key, month] : months_) {
        std::vector<DestinationOrder> order;
        order.reserve(month.cells.size());
        for (const auto& [cellKey, cell] : month.cells) {
            order.push_back(orderOf(cellKey, cell));
            Cell& sum = all[cellKey];
            sum.calls += cell.calls;
            sum.seconds += cell.seconds;
            sum.amount += cell.amount;
        }
        month.cells = {};
        summary.months.push_back({key.first, key.second, month.tally.named(currencies_), sums(order)});
    }
    std::vector<DestinationOrder> order;
    order.reserve(all.size());
    for (const auto& [cellKey, cell] : all) {
        order.push_back(orderOf(cellKey, cell));
    }
    all = {};
    summary.destinations = sums(order);
    *this = CallSummarizer();
    return summary;
}

ReportSummary summarizeCalls(const std::vector<LoggedCall>& calls) {
    CallSummarizer summarizer;
    for (const LoggedCall& call : calls) {
        summarizer.add(call);
    }
    return summarizer.finish();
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

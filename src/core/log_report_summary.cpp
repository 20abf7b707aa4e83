// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log_report_summary.h"

#include "base/date_time.h"
#include "base/text.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace quendal::core {
namespace {

using store::LoggedCall;

constexpr std::size_t kFirstCellSlots = 1024;

void addPart(CurrencySum& sum, const CurrencySum& part) {
    sum.calls += part.calls;
    sum.seconds += part.seconds;
    sum.amount += part.amount;
}

bool isAsciiName(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The numbers of texts in their order, and the position of each number in it.
struct Ranks {
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> rank;
};

Ranks ranksOfOrder(std::vector<std::uint32_t> order) {
    Ranks ranks{std::move(order), {}};
    ranks.rank.resize(ranks.order.size());
    for (std::size_t i = 0; i < ranks.order.size(); ++i) {
        ranks.rank[ranks.order[i]] = static_cast<std::uint32_t>(i);
    }
    return ranks;
}

// The first eight bytes of a key as a number that sorts as the bytes do.
std::uint64_t prefixOf(std::string_view key) {
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        prefix = (prefix << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0U);
    }
    return prefix;
}

// The names in the order of compareText. Its first key, the base letters, is made once per name into one
// buffer, its first eight bytes into a number that decides most comparisons; two names of the same
// letters are told apart by compareText.
Ranks nameRanks(const NameTable& names) {
    std::string letters;
    std::vector<std::size_t> ends(names.size());
    for (std::uint32_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        if (isAsciiName(name)) {
            const std::size_t start = letters.size();
            letters += name;
            std::for_each(letters.begin() + static_cast<std::ptrdiff_t>(start), letters.end(), [](char& c) {
                if (c >= 'A' && c <= 'Z') {
                    c = static_cast<char>(c + ('a' - 'A'));
                }
            });
        } else {
            letters += sortKeyOf(name).letters;
        }
        ends[i] = letters.size();
    }
    const auto lettersOf = [&letters, &ends](std::uint32_t i) {
        const std::size_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(letters).substr(begin, ends[i] - begin);
    };
    struct Keyed {
        std::uint64_t prefix;
        std::uint32_t name;
    };
    std::vector<Keyed> keyed(names.size());
    for (std::uint32_t i = 0; i < names.size(); ++i) {
        keyed[i] = {prefixOf(lettersOf(i)), i};
    }
    std::sort(keyed.begin(), keyed.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.prefix != b.prefix) {
            return a.prefix < b.prefix;
        }
        const int primary = lettersOf(a.name).compare(lettersOf(b.name));
        return primary != 0 ? primary < 0 : compareText(names[a.name], names[b.name]) < 0;
    });
    std::vector<std::uint32_t> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = keyed[i].name;
    }
    return ranksOfOrder(std::move(order));
}

Ranks currencyRanks(const std::vector<std::string>& currencies) {
    std::vector<std::uint32_t> order(currencies.size());
    std::iota(order.begin(), order.end(), 0U);
    std::sort(order.begin(), order.end(),
              [&currencies](std::uint32_t a, std::uint32_t b) { return currencies[a] < currencies[b]; });
    return ranksOfOrder(std::move(order));
}

// The sort of destinations: by amount, highest first, then by name (compareText, as the ranks of the
// names give it), then by currency. The rows hold the ranks while they are sorted, so that a comparison
// looks at the two rows alone, and their numbers again after.
void sortDestinations(std::vector<DestinationSum>& destinations, const Ranks& names,
                      const Ranks& currencies) {
    for (DestinationSum& destination : destinations) {
        destination.name = names.rank[destination.name];
        destination.currency = currencies.rank[destination.currency];
    }
    std::sort(destinations.begin(), destinations.end(), [](const DestinationSum& a, const DestinationSum& b) {
        if (a.amount != b.amount) {
            return a.amount > b.amount;
        }
        return a.name != b.name ? a.name < b.name : a.currency < b.currency;
    });
    for (DestinationSum& destination : destinations) {
        destination.name = names.order[destination.name];
        destination.currency = currencies.order[destination.currency];
    }
}

std::size_t cellSlot(std::uint32_t month, std::uint32_t destination, std::size_t mask) {
    const std::uint64_t key = (static_cast<std::uint64_t>(month) << 32) | destination;
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
}

// Monday 0 to Sunday 6.
std::size_t weekdayIndex(const CalendarDate& date) {
    const int sundayFirst = dayOfWeek(encodeDate(date.year, date.month, date.day)); // 1 Sunday .. 7 Saturday
    return static_cast<std::size_t>((sundayFirst + 5) % 7);
}

} // namespace

void Tally::add(const CurrencySum& part) {
    calls += part.calls;
    seconds += part.seconds;
    // The currency of the part before, most of the time.
    if (!currencies.empty() && currencies.back().currency == part.currency) {
        addPart(currencies.back(), part);
        return;
    }
    const auto found = std::find_if(currencies.begin(), currencies.end(), [&part](const CurrencySum& sum) {
        return sum.currency == part.currency;
    });
    if (found != currencies.end()) {
        addPart(*found, part);
    } else {
        currencies.push_back(part);
    }
}

const CurrencySum* Tally::in(std::uint32_t currency) const {
    const auto found = std::find_if(currencies.begin(), currencies.end(),
                                    [currency](const CurrencySum& sum) { return sum.currency == currency; });
    return found == currencies.end() ? nullptr : &*found;
}

std::uint32_t ReportSummary::currencyNumber(std::string_view currency) const {
    return static_cast<std::uint32_t>(std::find(currencies.begin(), currencies.end(), currency) -
                                      currencies.begin());
}

std::uint32_t CallSummarizer::monthNumber(const CalendarDate& date) {
    const std::pair<int, int> key{date.year, date.month};
    const auto [found, added] = monthNumbers_.try_emplace(key, static_cast<std::uint32_t>(months_.size()));
    if (added) {
        months_.push_back(key);
    } else if (cellIndex_.empty()) {
        // The log comes back to a month after another one (the clock was set back): from now on a
        // destination's cell of the month may be another than its last one, and the index finds it.
        growCellIndex();
    }
    lastMonthKey_ = key;
    lastMonth_ = found->second;
    return lastMonth_;
}

std::uint32_t CallSummarizer::currencyNumber(const std::string& currency) {
    const auto found = std::find(currencies_.begin(), currencies_.end(), currency);
    lastCurrency_ = static_cast<std::size_t>(found - currencies_.begin());
    if (found == currencies_.end()) {
        currencies_.push_back(currency);
    }
    return static_cast<std::uint32_t>(lastCurrency_);
}

std::size_t CallSummarizer::recentSlotOf(std::string_view name) {
    const std::size_t size = name.size();
    const auto byte = [&name](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(name[at]));
    };
    return size == 0 ? 0 : (size * 7 + byte(0) * 3 + byte(size / 2) * 5 + byte(size - 1)) % kRecentNames;
}

std::uint32_t CallSummarizer::nameNumber(const std::string& name, std::size_t recentSlot) {
    const std::uint32_t number = names_.intern(name);
    recentNames_[recentSlot] = number;
    return number;
}

std::uint32_t CallSummarizer::destinationOf(std::uint32_t name, std::uint32_t currency) {
    if (name == firstDestinationOfName_.size()) {
        firstDestinationOfName_.push_back(kNone);
    }
    std::uint32_t& first = firstDestinationOfName_[name];
    for (std::uint32_t at = first; at != kNone; at = destinations_[at].nextOfName) {
        if (destinations_[at].currency == currency) {
            return at;
        }
    }
    destinations_.push_back({name, currency, first, kNone});
    first = static_cast<std::uint32_t>(destinations_.size() - 1);
    return first;
}

CallSummarizer::Cell& CallSummarizer::cellOf(std::uint32_t month, std::uint32_t destination) {
    Destination& of = destinations_[destination];
    // While each month's calls come one after the other, a destination's cell of the month, if it has one,
    // is its last one; only a log that came back to a month needs the index.
    if (of.lastCell != kNone && !cellIndex_.empty()) {
        const std::size_t mask = cellIndex_.size() - 1;
        for (std::size_t at = cellSlot(month, destination, mask); cellIndex_[at] != 0; at = (at + 1) & mask) {
            Cell& cell = cells_[cellIndex_[at] - 1];
            if (cell.month == month && cell.destination == destination) {
                of.lastCell = cellIndex_[at] - 1;
                return cell;
            }
        }
    }
    return newCell(month, destination);
}

CallSummarizer::Cell& CallSummarizer::newCell(std::uint32_t month, std::uint32_t destination) {
    const auto number = static_cast<std::uint32_t>(cells_.size());
    if (!cellIndex_.empty()) {
        // At most half of the slots in use, so that a probe ends soon.
        if ((cells_.size() + 1) * 2 > cellIndex_.size()) {
            growCellIndex();
        }
        const std::size_t mask = cellIndex_.size() - 1;
        std::size_t at = cellSlot(month, destination, mask);
        while (cellIndex_[at] != 0) {
            at = (at + 1) & mask;
        }
        cellIndex_[at] = number + 1;
    }
    destinations_[destination].lastCell = number;
    return cells_.emplace_back(Cell{month, destination, 0, 0, 0});
}

void CallSummarizer::growCellIndex() {
    std::vector<std::uint32_t> index(
        std::max(cellIndex_.size() * 2, std::bit_ceil(kFirstCellSlots + cells_.size() * 2)));
    const std::size_t mask = index.size() - 1;
    for (std::uint32_t number = 0; number < cells_.size(); ++number) {
        std::size_t at = cellSlot(cells_[number].month, cells_[number].destination, mask);
        while (index[at] != 0) {
            at = (at + 1) & mask;
        }
        index[at] = number + 1;
    }
    cellIndex_ = std::move(index);
}

void CallSummarizer::addHourRun() {
    if (run_.hour < 0) {
        return;
    }
    if (!(run_.date == lastDate_)) {
        lastDate_ = run_.date;
        lastWeekday_ = weekdayIndex(run_.date);
    }
    weekHours_[lastWeekday_][static_cast<std::size_t>(run_.hour)].add(run_.sum);
}

void CallSummarizer::add(const LoggedCall& call) {
    // Most calls are of the month and the currency of the call before, of a name met lately, of that
    // name's one currency, and in that destination's cell of the month: each found here in a look,
    // the rest by the functions.
    const std::uint32_t month = lastMonth_ != kNone && call.date.year == lastMonthKey_.first &&
                                        call.date.month == lastMonthKey_.second
                                    ? lastMonth_
                                    : monthNumber(call.date);
    const std::uint32_t currency =
        lastCurrency_ < currencies_.size() && sameShortText(currencies_[lastCurrency_], call.currency)
            ? static_cast<std::uint32_t>(lastCurrency_)
            : currencyNumber(call.currency);
    const std::size_t recentSlot = recentSlotOf(call.destination);
    const std::uint32_t recent = recentNames_[recentSlot];
    const std::uint32_t name = recent != kNone && sameShortText(names_[recent], call.destination)
                                   ? recent
                                   : nameNumber(call.destination, recentSlot);
    const std::uint32_t first = name < firstDestinationOfName_.size() ? firstDestinationOfName_[name] : kNone;
    const std::uint32_t destination =
        first != kNone && destinations_[first].currency == currency ? first : destinationOf(name, currency);
    const std::uint32_t last = destinations_[destination].lastCell;
    Cell& cell = last != kNone && cells_[last].month == month ? cells_[last] : cellOf(month, destination);
    ++cell.calls;
    cell.seconds += call.durationSeconds;
    cell.amount += call.amount;
    const int hour = std::clamp(call.hour, 0, 23);
    if (run_.hour != hour || run_.sum.currency != currency || !(run_.date == call.date)) {
        addHourRun();
        run_ = {call.date, hour, {currency, 0, 0, 0}};
    }
    ++run_.sum.calls;
    run_.sum.seconds += call.durationSeconds;
    run_.sum.amount += call.amount;
}

ReportSummary CallSummarizer::finish() {
    addHourRun();
    ReportSummary summary;
    // What finds a name, a destination or a cell is not needed any more: dropped before the rows are made.
    cellIndex_ = {};
    firstDestinationOfName_ = {};
    names_.forgetIndex();

    // Each call is in one hour of the week: their sums are the total, in the order the currencies came.
    std::vector<CurrencySum> totals(currencies_.size());
    for (std::size_t day = 0; day < kDaysOfWeek; ++day) {
        for (std::size_t hour = 0; hour < kHoursOfDay; ++hour) {
            for (const CurrencySum& part : weekHours_[day][hour].currencies) {
                addPart(totals[part.currency], part);
            }
            summary.weekHours[day][hour] = std::move(weekHours_[day][hour]);
        }
    }
    for (std::uint32_t currency = 0; currency < totals.size(); ++currency) {
        totals[currency].currency = currency;
        summary.total.add(totals[currency]);
    }

    const Ranks nameRank = nameRanks(names_);
    const Ranks currencyRank = currencyRanks(currencies_);
    std::vector<DestinationSum> all(destinations_.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i].name = destinations_[i].name;
        all[i].currency = destinations_[i].currency;
    }
    destinations_ = {};

    // The cells by month, each month's in the order they were made, which is the order in which its
    // currencies came.
    std::vector<std::uint32_t> monthStarts(months_.size() + 1, 0);
    for (const Cell& cell : cells_) {
        DestinationSum& sum = all[cell.destination];
        sum.calls += cell.calls;
        sum.seconds += cell.seconds;
        sum.amount += cell.amount;
        ++monthStarts[cell.month + 1];
    }
    std::partial_sum(monthStarts.begin(), monthStarts.end(), monthStarts.begin());
    std::vector<std::uint32_t> byMonth(cells_.size());
    {
        std::vector<std::uint32_t> next(monthStarts.begin(), monthStarts.end() - 1);
        for (std::uint32_t number = 0; number < cells_.size(); ++number) {
            byMonth[next[cells_[number].month]++] = number;
        }
    }
    summary.months.reserve(months_.size());
    for (const auto& [key, month] : monthNumbers_) {
        MonthSum& sum = summary.months.emplace_back(MonthSum{key.first, key.second, {}, {}});
        sum.destinations.reserve(monthStarts[month + 1] - monthStarts[month]);
        for (std::uint32_t at = monthStarts[month]; at < monthStarts[month + 1]; ++at) {
            const Cell& cell = cells_[byMonth[at]];
            const DestinationSum& destination = all[cell.destination];
            sum.destinations.push_back(
                {destination.name, destination.currency, cell.calls, cell.seconds, cell.amount});
            sum.tally.add(sum.destinations.back().part());
        }
        sortDestinations(sum.destinations, nameRank, currencyRank);
    }
    cells_ = {};
    byMonth = {};
    sortDestinations(all, nameRank, currencyRank);
    summary.destinations = std::move(all);
    summary.names = std::move(names_);
    summary.currencies = std::move(currencies_);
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

LeadingDestinations leadingDestinations(const ReportSummary& summary, std::uint32_t currency,
                                        std::size_t count) {
    LeadingDestinations result;
    result.others.currency = currency;
    for (const DestinationSum& destination : summary.destinations) {
        if (destination.currency != currency) {
            continue;
        }
        if (result.leading.size() < count) {
            result.leading.push_back(&destination);
        } else {
            ++result.otherCount;
            addPart(result.others, destination.part());
        }
    }
    return result;
}

} // namespace quendal::core

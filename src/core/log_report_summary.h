// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sums of quendal --report, made once from the calls of the log: per month, per destination, per
// hour of the week and in total. The text report and the page both write these sums and add up nothing
// of their own, so that they agree to the Pfennig.
//
// A log may hold a million destinations, so the summary holds each name and each currency once, in its
// tables, and its rows as numbers: a destination's row is its name's and its currency's number and three
// tallies, a few dozen bytes.

#include "base/date_time.h"
#include "core/name_table.h"
#include "store/log_reader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quendal::core {

// The calls of one currency within a tally: amounts of different currencies are never added up.
struct CurrencySum {
    std::uint32_t currency = 0; // its number in ReportSummary::currencies
    std::int64_t calls = 0;
    std::int64_t seconds = 0;
    std::int64_t amount = 0; // hundredths of the currency unit
};

// Calls, time online and amounts of a set of calls; the amounts per currency, in the order in which the
// currencies first came.
struct Tally {
    std::int64_t calls = 0;
    std::int64_t seconds = 0;
    std::vector<CurrencySum> currencies;

    // Adds a part of one currency.
    void add(const CurrencySum& part);
    // The part of one currency; null when no call of the tally was in it.
    const CurrencySum* in(std::uint32_t currency) const;
};

// A destination is told apart by its name and its currency, so its calls are of one currency.
struct DestinationSum {
    std::uint32_t name = 0;     // its number in ReportSummary::names; the name may be empty
    std::uint32_t currency = 0; // its number in ReportSummary::currencies
    std::int64_t calls = 0;
    std::int64_t seconds = 0;
    std::int64_t amount = 0;

    CurrencySum part() const { return {currency, calls, seconds, amount}; }
};

struct MonthSum {
    int year = 0;
    int month = 0;
    Tally tally;
    std::vector<DestinationSum> destinations; // sorted as ReportSummary::destinations
};

inline constexpr std::size_t kDaysOfWeek = 7;
inline constexpr std::size_t kHoursOfDay = 24;

struct ReportSummary {
    NameTable names;                          // the destinations' names
    std::vector<std::string> currencies;      // in the order in which they first came
    std::vector<MonthSum> months;             // oldest first
    std::vector<DestinationSum> destinations; // of all calls: by amount, highest first, then by name
                                              // (compareText), then by currency
    // The calls by the day of the week (Monday first) and the hour in which they began.
    std::array<std::array<Tally, kHoursOfDay>, kDaysOfWeek> weekHours{};
    Tally total;

    std::string_view nameOf(const DestinationSum& destination) const { return names[destination.name]; }
    const std::string& currencyOf(const CurrencySum& part) const { return currencies[part.currency]; }
    // The number of a currency; currencies.size() when no call was in it.
    std::uint32_t currencyNumber(std::string_view currency) const;
};

// Sums calls one at a time, as the log's reader hands them on, without keeping them: what it holds grows
// with the months and destinations of the calls, not with their number. A call counts in the month, on
// the day and in the hour in which it began.
class CallSummarizer {
  public:
    void add(const store::LoggedCall& call);
    // The sums of the calls added; the summarizer is empty afterwards.
    ReportSummary finish();

  private:
    // A destination: a name in one currency, with its cell of the month met last.
    struct Destination {
        std::uint32_t name = 0;
        std::uint32_t currency = 0;
        std::uint32_t nextOfName = kNone; // the name's next destination in another currency
        std::uint32_t lastCell = kNone;
    };
    // The calls of one destination within one month.
    struct Cell {
        std::uint32_t month = 0;
        std::uint32_t destination = 0;
        std::int64_t calls = 0;
        std::int64_t seconds = 0;
        std::int64_t amount = 0;
    };
    // Calls of one currency that began in the same hour of the same day, one after the other in the log:
    // added to that hour's tally as one.
    struct HourRun {
        CalendarDate date{};
        int hour = -1;
        CurrencySum sum;
    };
    static constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);

    // What add does not find in a look: a month, a currency or a name other than the last ones, a
    // destination in a name's other currency, a cell of another month.
    std::uint32_t monthNumber(const CalendarDate& date);
    std::uint32_t currencyNumber(const std::string& currency);
    static std::size_t recentSlotOf(std::string_view name);
    std::uint32_t nameNumber(const std::string& name, std::size_t recentSlot);
    std::uint32_t destinationOf(std::uint32_t name, std::uint32_t currency);
    Cell& cellOf(std::uint32_t month, std::uint32_t destination);
    Cell& newCell(std::uint32_t month, std::uint32_t destination);
    void growCellIndex();
    void addHourRun();

    std::vector<std::pair<int, int>> months_; // year and month, in the order they came
    std::map<std::pair<int, int>, std::uint32_t> monthNumbers_;
    std::pair<int, int> lastMonthKey_{0, 0};
    std::uint32_t lastMonth_ = kNone; // a log is written in the order of its calls
    NameTable names_;
    // The names met last, by a hash of their length and three of their bytes, found without hashing the
    // whole name.
    static constexpr std::size_t kRecentNames = 64;
    std::array<std::uint32_t, kRecentNames> recentNames_ = filledWithNone();
    static std::array<std::uint32_t, kRecentNames> filledWithNone() {
        std::array<std::uint32_t, kRecentNames> names{};
        names.fill(kNone);
        return names;
    }
    std::vector<std::uint32_t> firstDestinationOfName_;
    std::vector<Destination> destinations_;
    std::vector<Cell> cells_;
    // Open addressing over cells_ by month and destination: a cell's number plus one, 0 for a free slot.
    // Made only when the log comes back to a month.
    std::vector<std::uint32_t> cellIndex_;
    std::vector<std::string> currencies_;
    std::size_t lastCurrency_ = 0;
    CalendarDate lastDate_{};
    std::size_t lastWeekday_ = 0;
    HourRun run_;
    std::array<std::array<Tally, kHoursOfDay>, kDaysOfWeek> weekHours_{};
};

// The calls of a vector, summed up.
ReportSummary summarizeCalls(const std::vector<store::LoggedCall>& calls);

// The destinations of one currency with the highest amounts, at most `count` of them, and the rest summed
// up as one.
struct LeadingDestinations {
    std::vector<const DestinationSum*> leading;
    std::size_t otherCount = 0; // destinations in `others`
    CurrencySum others;
};
LeadingDestinations leadingDestinations(const ReportSummary& summary, std::uint32_t currency,
                                        std::size_t count);

} // namespace quendal::core

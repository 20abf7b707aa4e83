// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The sums of quendal --report, made once from the calls of the log: per month, per destination, per
// hour of the week and in total. The text report and the page both write these sums and add up nothing
// of their own, so that they agree to the Pfennig.

#include "base/date_time.h"
#include "store/log_reader.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quendal::core {

// The calls of one currency within a tally: amounts of different currencies are never added up.
struct CurrencySum {
    std::string currency;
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

    void add(const store::LoggedCall& call);
    // The part of one currency; null when no call of the tally was in it.
    const CurrencySum* in(std::string_view currency) const;
};

// A destination is told apart by its name and its currency, so its tally holds one currency.
struct DestinationSum {
    std::string name; // may be empty
    std::string currency;
    Tally tally;

    std::int64_t amount() const { return tally.currencies.front().amount; }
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
    std::vector<MonthSum> months;             // oldest first
    std::vector<DestinationSum> destinations; // of all calls: by amount, highest first, then by name
                                              // (compareText), then by currency
    // The calls by the day of the week (Monday first) and the hour in which they began.
    std::array<std::array<Tally, kHoursOfDay>, kDaysOfWeek> weekHours{};
    Tally total;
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
    // The calls of one destination in one currency within a month.
    struct Cell {
        std::int64_t calls = 0;
        std::int64_t seconds = 0;
        std::int64_t amount = 0;
    };
    // A tally by currency number, the currencies in the order in which they came, made a Tally at the end.
    struct NumberedTally {
        std::int64_t calls = 0;
        std::int64_t seconds = 0;
        std::vector<std::pair<std::uint32_t, Cell>> parts;

        void add(std::uint32_t currency, const store::LoggedCall& call) {
            ++calls;
            seconds += call.durationSeconds;
            // The currency of the call before, most of the time.
            Cell& cell =
                !parts.empty() && parts.back().first == currency ? parts.back().second : partOf(currency);
            ++cell.calls;
            cell.seconds += call.durationSeconds;
            cell.amount += call.amount;
        }
        Cell& partOf(std::uint32_t currency);
        Tally named(const std::vector<std::string>& currencies) const;
    };
    struct MonthCalls {
        NumberedTally tally;
        std::unordered_map<std::uint64_t, Cell> cells; // by cellKey
        // The cells of the first kQuickNames names by name, with their currency: most logs have a few
        // destinations in one currency, whose cells are found without hashing.
        std::vector<std::pair<std::uint32_t, Cell*>> quickCells;
    };
    static constexpr std::uint32_t kQuickNames = 1024;
    static constexpr std::uint32_t kNoName = static_cast<std::uint32_t>(-1);
    Cell& cellOf(MonthCalls& month, std::uint32_t name, std::uint32_t currency);
    std::uint32_t nameId(const std::string& name);
    std::uint32_t currencyId(const std::string& currency);
    std::size_t weekdayIndexOf(const CalendarDate& date);

    std::map<std::pair<int, int>, MonthCalls> months_;
    std::pair<int, int> lastMonthKey_{0, 0};
    MonthCalls* lastMonth_ = nullptr; // a log is written in the order of its calls
    std::deque<std::string> names_;   // each destination's name once; the map below views them
    std::unordered_map<std::string_view, std::uint32_t> nameIds_;
    // The names met last, by a hash of their length and three of their bytes, found without hashing the
    // whole name.
    std::array<std::uint32_t, 64> recentNames_ = filledWithNoName();
    static std::array<std::uint32_t, 64> filledWithNoName() {
        std::array<std::uint32_t, 64> names{};
        names.fill(kNoName);
        return names;
    }
    std::vector<std::string> currencies_;
    std::size_t lastCurrency_ = 0;
    CalendarDate lastDate_{};
    std::size_t lastWeekday_ = 0;
    std::array<std::array<NumberedTally, kHoursOfDay>, kDaysOfWeek> weekHours_{};
    NumberedTally total_;
};

// The calls of a vector, summed up.
ReportSummary summarizeCalls(const std::vector<store::LoggedCall>& calls);

// The destinations of one currency with the highest amounts, at most `count` of them, and the rest summed
// up as one.
struct LeadingDestinations {
    std::vector<const DestinationSum*> leading;
    std::size_t otherCount = 0; // destinations in `others`
    Tally others;
};
LeadingDestinations leadingDestinations(const ReportSummary& summary, std::string_view currency,
                                        std::size_t count);

} // namespace quendal::core

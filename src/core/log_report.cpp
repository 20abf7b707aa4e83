// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log_report.h"

#include "base/date_time.h"
#include "base/text.h"
#include "core/csv_field.h"
#include "store/program_files.h"
#include "ui/display_format.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>

namespace quendal::core {
namespace {

using store::LoggedCall;

constexpr std::string_view kNoDestination = "(ohne Ziel)";
constexpr std::size_t kNamedSkippedLines = 10;

void appendTwoDigits(std::string& text, std::int64_t value) {
    if (value >= 100) {
        text += std::to_string(value / 100);
    }
    text += static_cast<char>('0' + value / 10 % 10);
    text += static_cast<char>('0' + value % 10);
}

std::string shortDate(const CalendarDate& date) {
    return twoDigits(date.day) + "." + twoDigits(date.month) + "." + twoDigits(date.year % 100);
}

bool before(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// A sum of durations: minutes and seconds below one hour, hours, minutes and seconds from one hour on,
// the hours not cut at a day.
std::string durationText(std::int64_t seconds) {
    std::string text;
    if (seconds >= 3600) {
        text = std::to_string(seconds / 3600) + ":" + twoDigits(static_cast<int>(seconds / 60 % 60));
    } else {
        text = std::to_string(seconds / 60);
    }
    return text + ":" + twoDigits(static_cast<int>(seconds % 60));
}

// Amounts summed per currency, in the order the currencies first came.
using CurrencySums = std::vector<std::pair<std::string, std::int64_t>>;

void addTo(CurrencySums& sums, const std::string& currency, std::int64_t amount) {
    const auto found =
        std::find_if(sums.begin(), sums.end(), [&](const auto& sum) { return sum.first == currency; });
    if (found == sums.end()) {
        sums.emplace_back(currency, amount);
    } else {
        found->second += amount;
    }
}

struct Tally {
    std::int64_t calls = 0;
    std::int64_t seconds = 0;
    CurrencySums amounts;

    void add(const LoggedCall& call) {
        ++calls;
        seconds += call.durationSeconds;
        addTo(amounts, call.currency, call.amount);
    }
};

struct DestinationRow {
    std::string name;
    std::string currency;
    Tally tally;
};

struct Month {
    int year = 0;
    int month = 0;
    Tally tally;
    std::vector<DestinationRow> destinations; // sorted by amount, highest first
};

std::vector<Month> monthsOf(const std::vector<LoggedCall>& calls) {
    struct MonthCalls {
        Tally tally;
        std::map<std::pair<std::string, std::string>, Tally> destinations; // by destination and currency
    };
    std::map<std::pair<int, int>, MonthCalls> byMonth;
    for (const LoggedCall& call : calls) {
        MonthCalls& month = byMonth[{call.date.year, call.date.month}];
        month.tally.add(call);
        month.destinations[{call.destination, call.currency}].add(call);
    }
    std::vector<Month> months;
    for (auto& [key, monthCalls] : byMonth) {
        Month month{key.first, key.second, monthCalls.tally, {}};
        for (auto& [destination, tally] : monthCalls.destinations) {
            month.destinations.push_back({destination.first, destination.second, tally});
        }
        std::stable_sort(month.destinations.begin(), month.destinations.end(),
                         [](const DestinationRow& a, const DestinationRow& b) {
                             const std::int64_t amountA = a.tally.amounts.front().second;
                             const std::int64_t amountB = b.tally.amounts.front().second;
                             if (amountA != amountB) {
                                 return amountA > amountB;
                             }
                             const int order = compareText(a.name, b.name);
                             return order != 0 ? order < 0 : a.currency < b.currency;
                         });
        months.push_back(std::move(month));
    }
    return months;
}

// One row of the table before its columns are padded.
struct Row {
    std::string name;
    std::string calls;
    std::string duration;
    CurrencySums amounts;
    bool blankBefore = false;
};

struct Widths {
    std::size_t name = 0;
    std::size_t calls = 0;
    std::size_t duration = 0;
    std::size_t currency = 0;
    std::size_t amount = 0;
    std::size_t cost = 0;
};

std::string amountsCell(const CurrencySums& amounts, const Widths& widths) {
    std::string cell;
    for (const auto& [currency, amount] : amounts) {
        if (!cell.empty()) {
            cell += " + ";
        }
        cell += padRight(currency, widths.currency) + " " + padLeft(ui::formatAmount(amount), widths.amount);
    }
    return cell;
}

Row rowOf(std::string name, const Tally& tally) {
    return {std::move(name), std::to_string(tally.calls), durationText(tally.seconds), tally.amounts};
}

std::string periodText(const ReportPeriod& period) {
    if (period.from && period.to) {
        return "Zeitraum: " + shortDate(*period.from) + " bis " + shortDate(*period.to) + "\n";
    }
    if (period.from) {
        return "Zeitraum: ab " + shortDate(*period.from) + "\n";
    }
    if (period.to) {
        return "Zeitraum: bis " + shortDate(*period.to) + "\n";
    }
    return {};
}

} // namespace

std::vector<LoggedCall> callsWithin(std::vector<LoggedCall> calls, const ReportPeriod& period) {
    std::erase_if(calls, [&period](const LoggedCall& call) {
        return (period.from && before(call.date, *period.from)) ||
               (period.to && before(*period.to, call.date));
    });
    return calls;
}

std::string reportText(const std::vector<LoggedCall>& calls, const std::filesystem::path& log,
                       const ReportPeriod& period) {
    std::string text = "Verbindungen aus " + log.string() + "\n" + periodText(period) + "\n";
    if (calls.empty()) {
        return text + "Keine Verbindungen.\n";
    }
    std::vector<Row> rows;
    Tally total;
    for (const Month& month : monthsOf(calls)) {
        Row heading =
            rowOf(std::string(germanMonthName(month.month)) + " " + std::to_string(month.year), month.tally);
        heading.blankBefore = !rows.empty();
        rows.push_back(std::move(heading));
        for (const DestinationRow& destination : month.destinations) {
            rows.push_back(
                rowOf("  " + (destination.name.empty() ? std::string(kNoDestination) : destination.name),
                      destination.tally));
        }
    }
    for (const LoggedCall& call : calls) {
        total.add(call);
    }
    Row totals = rowOf("Gesamt", total);
    totals.blankBefore = true;
    rows.push_back(std::move(totals));

    const Row header{"Monat und Ziel", "Verbindungen", "Dauer", {}};
    Widths widths;
    for (const Row& row : rows) {
        widths.name = std::max(widths.name, characterCount(row.name));
        widths.calls = std::max(widths.calls, row.calls.size());
        widths.duration = std::max(widths.duration, row.duration.size());
        for (const auto& [currency, amount] : row.amounts) {
            widths.currency = std::max(widths.currency, characterCount(currency));
            widths.amount = std::max(widths.amount, ui::formatAmount(amount).size());
        }
    }
    widths.name = std::max(widths.name, characterCount(header.name));
    widths.calls = std::max(widths.calls, header.calls.size());
    widths.duration = std::max(widths.duration, header.duration.size());
    for (const Row& row : rows) {
        widths.cost = std::max(widths.cost, characterCount(amountsCell(row.amounts, widths)));
    }
    const auto line = [&widths](const Row& row, const std::string& cost) {
        std::string out = padRight(row.name, widths.name) + "  " + padLeft(row.calls, widths.calls) + "  " +
                          padLeft(row.duration, widths.duration) + "  " + padLeft(cost, widths.cost);
        while (!out.empty() && out.back() == ' ') {
            out.pop_back();
        }
        return out + "\n";
    };
    text += line(header, "Kosten");
    for (const Row& row : rows) {
        if (row.blankBefore) {
            text += "\n";
        }
        text += line(row, amountsCell(row.amounts, widths));
    }
    return text;
}

std::string reportCsv(const std::vector<LoggedCall>& calls) {
    std::string csv = "Datum;Beginn;Dauer (s);Ziel;Betrag;Währung\r\n";
    csv.reserve(calls.size() * 64);
    for (const LoggedCall& call : calls) {
        appendTwoDigits(csv, call.date.day);
        csv += '.';
        appendTwoDigits(csv, call.date.month);
        csv += '.';
        csv += std::to_string(call.date.year);
        csv += ';';
        appendTwoDigits(csv, call.hour);
        csv += ':';
        appendTwoDigits(csv, call.minute);
        csv += ';';
        csv += std::to_string(call.durationSeconds);
        csv += ';';
        appendCsvField(csv, call.destination);
        csv += ';';
        csv += ui::formatAmount(call.amount);
        csv += ';';
        appendCsvField(csv, call.currency);
        csv += "\r\n";
    }
    return csv;
}

std::vector<std::string> skippedLinesReport(const std::vector<std::size_t>& skippedLines,
                                            const std::filesystem::path& log) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < skippedLines.size() && i < kNamedSkippedLines; ++i) {
        lines.push_back(log.string() + ", Zeile " + std::to_string(skippedLines[i]) +
                        ": kein lesbarer Eintrag, übersprungen.");
    }
    if (skippedLines.size() > kNamedSkippedLines) {
        lines.push_back("… und " + std::to_string(skippedLines.size() - kNamedSkippedLines) + " weitere.");
    }
    if (!skippedLines.empty()) {
        lines.push_back(std::to_string(skippedLines.size()) +
                        (skippedLines.size() == 1 ? " Zeile" : " Zeilen") + " der Logdatei übersprungen.");
    }
    return lines;
}

} // namespace quendal::core

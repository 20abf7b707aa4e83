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
#include <tuple>
#include <utility>

namespace quendal::core {
namespace {

using store::LoggedCall;

constexpr std::size_t kNamedSkippedLines = store::SkippedLines::kNamed;

void appendTwoDigits(std::string& text, std::int64_t value) {
    if (value >= 100) {
        text += std::to_string(value / 100);
    }
    text += static_cast<char>('0' + value / 10 % 10);
    text += static_cast<char>('0' + value % 10);
}

bool before(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// One row of the table before its columns are padded.
struct Row {
    std::string name;
    std::string calls;
    std::string duration;
    std::vector<CurrencySum> amounts;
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

std::string amountsCell(const std::vector<CurrencySum>& amounts, const Widths& widths) {
    std::string cell;
    for (const CurrencySum& sum : amounts) {
        if (!cell.empty()) {
            cell += " + ";
        }
        cell += padRight(replaceControlCharacters(sum.currency), widths.currency) + " " +
                padLeft(ui::formatAmount(sum.amount), widths.amount);
    }
    return cell;
}

Row rowOf(std::string name, const Tally& tally) {
    return {std::move(name), std::to_string(tally.calls), summedDurationText(tally.seconds),
            tally.currencies};
}

} // namespace

std::string shortDate(const CalendarDate& date) {
    return twoDigits(date.day) + "." + twoDigits(date.month) + "." + twoDigits(date.year % 100);
}

std::string summedDurationText(std::int64_t seconds) {
    std::string text;
    if (seconds >= 3600) {
        text = std::to_string(seconds / 3600) + ":" + twoDigits(static_cast<int>(seconds / 60 % 60));
    } else {
        text = std::to_string(seconds / 60);
    }
    return text + ":" + twoDigits(static_cast<int>(seconds % 60));
}

std::string destinationText(const std::string& name) {
    return name.empty() ? "(ohne Ziel)" : name;
}

std::string monthText(int year, int month) {
    return std::string(germanMonthName(month)) + " " + std::to_string(year);
}

std::string periodText(const ReportPeriod& period) {
    if (period.from && period.to) {
        return "Zeitraum: " + shortDate(*period.from) + " bis " + shortDate(*period.to);
    }
    if (period.from) {
        return "Zeitraum: ab " + shortDate(*period.from);
    }
    if (period.to) {
        return "Zeitraum: bis " + shortDate(*period.to);
    }
    return {};
}

bool withinPeriod(const CalendarDate& date, const ReportPeriod& period) {
    return !(period.from && before(date, *period.from)) && !(period.to && before(*period.to, date));
}

std::vector<LoggedCall> callsWithin(std::vector<LoggedCall> calls, const ReportPeriod& period) {
    std::erase_if(calls, [&period](const LoggedCall& call) { return !withinPeriod(call.date, period); });
    return calls;
}

std::string reportText(const std::vector<LoggedCall>& calls, const std::filesystem::path& log,
                       const ReportPeriod& period) {
    return reportTextOfSummary(summarizeCalls(calls), log, period);
}

std::string reportTextOfSummary(const ReportSummary& summary, const std::filesystem::path& log,
                                const ReportPeriod& period) {
    // The log's texts reach a terminal: a control character in them (a tariff library's area name that an
    // earlier version logged, a hand-edited line) stands as a blank.
    std::string text = "Verbindungen aus " + replaceControlCharacters(log.string()) + "\n";
    if (const std::string periodLine = periodText(period); !periodLine.empty()) {
        text += periodLine + "\n";
    }
    text += "\n";
    if (summary.total.calls == 0) {
        return text + "Keine Verbindungen.\n";
    }
    std::vector<Row> rows;
    for (const MonthSum& month : summary.months) {
        Row heading = rowOf(monthText(month.year, month.month), month.tally);
        heading.blankBefore = !rows.empty();
        rows.push_back(std::move(heading));
        for (const DestinationSum& destination : month.destinations) {
            rows.push_back(
                rowOf("  " + replaceControlCharacters(destinationText(destination.name)), destination.tally));
        }
    }
    Row totals = rowOf("Gesamt", summary.total);
    totals.blankBefore = true;
    rows.push_back(std::move(totals));

    const Row header{"Monat und Ziel", "Verbindungen", "Dauer", {}};
    Widths widths;
    for (const Row& row : rows) {
        widths.name = std::max(widths.name, characterCount(row.name));
        widths.calls = std::max(widths.calls, row.calls.size());
        widths.duration = std::max(widths.duration, row.duration.size());
        for (const CurrencySum& sum : row.amounts) {
            widths.currency = std::max(widths.currency, characterCount(sum.currency));
            widths.amount = std::max(widths.amount, ui::formatAmount(sum.amount).size());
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

std::string_view csvHeader() {
    return "Datum;Beginn;Dauer (s);Ziel;Betrag;Währung\r\n";
}

void appendCsvRow(std::string& csv, const LoggedCall& call) {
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
    appendCsvText(csv, call.destination);
    csv += ';';
    csv += ui::formatAmount(call.amount);
    csv += ';';
    appendCsvText(csv, call.currency);
    csv += "\r\n";
}

std::string reportCsv(const std::vector<LoggedCall>& calls) {
    std::string csv(csvHeader());
    csv.reserve(calls.size() * 64);
    for (const LoggedCall& call : calls) {
        appendCsvRow(csv, call);
    }
    return csv;
}

std::vector<std::string> skippedLinesReport(const store::SkippedLines& skipped,
                                            const std::filesystem::path& log) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < skipped.first.size() && i < kNamedSkippedLines; ++i) {
        lines.push_back(log.string() + ", Zeile " + std::to_string(skipped.first[i]) +
                        ": kein lesbarer Eintrag, übersprungen.");
    }
    if (skipped.count > kNamedSkippedLines) {
        lines.push_back("… und " + std::to_string(skipped.count - kNamedSkippedLines) + " weitere.");
    }
    if (!skipped.empty()) {
        lines.push_back(std::to_string(skipped.count) + (skipped.count == 1 ? " Zeile" : " Zeilen") +
                        " der Logdatei übersprungen.");
    }
    return lines;
}

} // namespace quendal::core

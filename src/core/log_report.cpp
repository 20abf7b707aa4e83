// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log_report.h"

#include "base/date_time.h"
#include "base/text.h"
#include "core/csv_field.h"
#include "core/csv_plain_text.h"
#include "store/program_files.h"
#include "ui/display_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <tuple>
#include <utility>

namespace quendal::core {
namespace {

using store::LoggedCall;

constexpr std::size_t kNamedSkippedLines = store::SkippedLines::kNamed;

// Writers of a CSV row's numbers into a buffer: each returns the end of what it wrote.
// A row's numbers: at most four two-digit fields of any int, two decimals of 64 bits, an amount and the
// separators.
constexpr std::size_t kRowNumbers = 4 * 11 + 3 * 21 + 12;

// A destination or a currency that is written into a row's buffer: one not longer than this.
constexpr std::size_t kShortText = 64;

// A text of at most kShortText bytes, copied in words rather than by a call of memcpy: eight bytes at a
// time, the last word overlapping the one before; a text shorter than eight in two overlapping halves.
char* putText(char* out, std::string_view text) {
    const char* from = text.data();
    const std::size_t size = text.size();
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8) {
            std::memcpy(out + at, from + at, 8);
        }
        std::memcpy(out + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
        std::memcpy(out, from, 4);
        std::memcpy(out + size - 4, from + size - 4, 4);
    } else {
        for (std::size_t at = 0; at < size; ++at) {
            out[at] = from[at];
        }
    }
    return out + size;
}

// "00" to "99", each number's two digits.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// The two digits of a number below 100 in one store.
char* putDigitPair(char* out, std::uint64_t value) {
    std::memcpy(out, kDigitPairs.data() + 2 * value, 2);
    return out + 2;
}

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// The number of decimal digits of the value (one for 0), from its bits: 1233 / 4096 is just above
// log10(2).
std::size_t digitCount(std::uint64_t value) {
    const std::uint64_t nonZero = value | 1;
    const auto estimate = static_cast<std::size_t>(std::bit_width(nonZero) * 1233 >> 12);
    return estimate + 1 - static_cast<std::size_t>(nonZero < kPowersOfTen[estimate]);
}

// The digits written from the last one back, two at a time, straight into the row.
char* putDigits(char* out, std::uint64_t value) {
    char* const end = out + digitCount(value);
    char* at = end;
    while (value >= 100) {
        at -= 2;
        putDigitPair(at, value % 100);
        value /= 100;
    }
    if (value >= 10) {
        putDigitPair(at - 2, value);
    } else {
        at[-1] = static_cast<char>('0' + value);
    }
    return end;
}

std::uint64_t magnitudeOf(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// As ui::appendDecimal.
char* putDecimal(char* out, std::int64_t value) {
    if (value < 0) {
        *out++ = '-';
    }
    return putDigits(out, magnitudeOf(value));
}

// A year of four digits in two stores, any other as its decimal.
char* putYear(char* out, int year) {
    if (year >= 1000 && year <= 9999) {
        const auto digits = static_cast<unsigned>(year);
        putDigitPair(out, digits / 100);
        return putDigitPair(out + 2, digits % 100);
    }
    return putDecimal(out, year);
}

// At least two digits: a value of 100 or more, which no field of a call holds, whole.
char* putTwoDigits(char* out, std::int64_t value) {
    if (value >= 0 && value < 100) {
        return putDigitPair(out, static_cast<std::uint64_t>(value));
    }
    if (value >= 100) {
        out = putDigits(out, static_cast<std::uint64_t>(value / 100));
    }
    *out++ = static_cast<char>('0' + value / 10 % 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

// As ui::appendAmount.
char* putAmount(char* out, std::int64_t amount) {
    const std::uint64_t magnitude = magnitudeOf(amount);
    if (amount < 0) {
        *out++ = '-';
    }
    out = putDigits(out, magnitude / 100);
    *out++ = ',';
    return putDigitPair(out, magnitude % 100);
}

// A CSV row's fields before the destination: "dd.mm.yyyy;hh:mm;seconds;".
char* putCallStart(char* out, const LoggedCall& call) {
    out = putTwoDigits(out, call.date.day);
    *out++ = '.';
    out = putTwoDigits(out, call.date.month);
    *out++ = '.';
    out = putYear(out, call.date.year);
    *out++ = ';';
    out = putTwoDigits(out, call.hour);
    *out++ = ':';
    out = putTwoDigits(out, call.minute);
    *out++ = ';';
    out = putDecimal(out, call.durationSeconds);
    *out++ = ';';
    return out;
}

// The amount between the destination and the currency: ";amount;".
char* putAmountField(char* out, std::int64_t amount) {
    *out++ = ';';
    out = putAmount(out, amount);
    *out++ = ';';
    return out;
}

char* putRowEnd(char* out) {
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

// What was written from begin to end, appended with its size: append of two pointers goes through the
// string's replace.
void appendWritten(std::string& csv, const char* begin, const char* end) {
    csv.append(begin, static_cast<std::size_t>(end - begin));
}

bool before(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

struct Widths {
    std::size_t name = 0;
    std::size_t calls = 0;
    std::size_t duration = 0;
    std::size_t currency = 0;
    std::size_t amount = 0;
    std::size_t cost = 0;
};

// The text with blanks before it (alignLeft false) or after it up to width characters.
void appendPadded(std::string& out, std::string_view text, std::size_t width, bool alignLeft) {
    const std::size_t length = characterCount(text);
    const std::size_t blanks = length < width ? width - length : 0;
    if (!alignLeft) {
        out.append(blanks, ' ');
    }
    out += text;
    if (alignLeft) {
        out.append(blanks, ' ');
    }
}

std::string amountsCell(const ReportSummary& summary, std::span<const CurrencySum> amounts,
                        const Widths& widths) {
    std::string cell;
    for (const CurrencySum& sum : amounts) {
        if (!cell.empty()) {
            cell += " + ";
        }
        appendPadded(cell, replaceControlCharacters(summary.currencyOf(sum)), widths.currency, true);
        cell += ' ';
        appendPadded(cell, ui::formatAmount(sum.amount), widths.amount, false);
    }
    return cell;
}

// The characters of amountsCell once the currency and amount widths are known: each part is padded to
// them exactly, since they are the widest.
std::size_t amountsCellWidth(std::span<const CurrencySum> amounts, const Widths& widths) {
    const std::size_t parts = amounts.size();
    return parts == 0 ? 0 : parts * (widths.currency + 1 + widths.amount) + 3 * (parts - 1);
}

// One row of the table: its calls, its time online and its amounts per currency.
struct RowSums {
    std::int64_t calls = 0;
    std::int64_t seconds = 0;
    std::span<const CurrencySum> amounts;
};

RowSums sumsOf(const Tally& tally) {
    return {tally.calls, tally.seconds, tally.currencies};
}

// The table's rows in order: each month with its destinations under it, then the totals. visit takes
// the row's name (made by the function given, so that a pass that needs only its length can count the
// log's text without copying it), its sums and whether a blank line comes before it.
template <typename Visit> void visitRows(const ReportSummary& summary, Visit visit) {
    bool first = true;
    for (const MonthSum& month : summary.months) {
        visit([&month] { return monthText(month.year, month.month); }, std::string_view(),
              sumsOf(month.tally), !first);
        first = false;
        for (const DestinationSum& destination : month.destinations) {
            const std::string_view name = summary.nameOf(destination);
            const CurrencySum part = destination.part();
            // Shown with its control characters as blanks, which keeps its length in characters.
            visit([name] { return "  " + replaceControlCharacters(destinationText(name)); },
                  name.empty() ? std::string_view("(ohne Ziel)") : name,
                  RowSums{part.calls, part.seconds, std::span<const CurrencySum>(&part, 1)}, false);
        }
    }
    visit([] { return std::string("Gesamt"); }, std::string_view(), sumsOf(summary.total), true);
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

std::string destinationText(std::string_view name) {
    return name.empty() ? std::string("(ohne Ziel)") : std::string(name);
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
    // Two passes over the sums, none over a copy of the rows: the widths of the columns, then the lines.
    Widths widths{characterCount("Monat und Ziel"), std::string_view("Verbindungen").size(),
                  std::string_view("Dauer").size()};
    visitRows(summary, [&](const auto& name, std::string_view destination, const RowSums& sums, bool) {
        // A destination's row is its name after two blanks.
        widths.name = std::max(widths.name, destination.empty() ? characterCount(name())
                                                                : 2 + characterCount(destination));
        widths.calls = std::max(widths.calls, std::to_string(sums.calls).size());
        widths.duration = std::max(widths.duration, summedDurationText(sums.seconds).size());
        for (const CurrencySum& sum : sums.amounts) {
            widths.currency = std::max(widths.currency, characterCount(summary.currencyOf(sum)));
            widths.amount = std::max(widths.amount, ui::formatAmount(sum.amount).size());
        }
    });
    visitRows(summary, [&widths](const auto&, std::string_view, const RowSums& sums, bool) {
        widths.cost = std::max(widths.cost, amountsCellWidth(sums.amounts, widths));
    });
    const auto line = [&widths, &text](std::string_view name, std::string_view calls,
                                       std::string_view duration, std::string_view cost) {
        const std::size_t start = text.size();
        appendPadded(text, name, widths.name, true);
        text += "  ";
        appendPadded(text, calls, widths.calls, false);
        text += "  ";
        appendPadded(text, duration, widths.duration, false);
        text += "  ";
        appendPadded(text, cost, widths.cost, false);
        while (text.size() > start && text.back() == ' ') {
            text.pop_back();
        }
        text += '\n';
    };
    // Room for every line at its full width (the month's blank lines and the cut blanks are within it):
    // a report of a million rows is not copied as it grows.
    std::size_t rows = summary.months.size() + 2;
    for (const MonthSum& month : summary.months) {
        rows += month.destinations.size();
    }
    text.reserve(text.size() + rows * (widths.name + widths.calls + widths.duration + widths.cost + 8));
    line("Monat und Ziel", "Verbindungen", "Dauer", "Kosten");
    visitRows(summary, [&](const auto& name, std::string_view, const RowSums& sums, bool blankBefore) {
        if (blankBefore) {
            text += '\n';
        }
        line(name(), std::to_string(sums.calls), summedDurationText(sums.seconds),
             amountsCell(summary, sums.amounts, widths));
    });
    return text;
}

std::string_view csvHeader() {
    return "Datum;Beginn;Dauer (s);Ziel;Betrag;Währung\r\n";
}

void appendCsvRow(std::string& csv, const LoggedCall& call) {
    // The row is written into a buffer and appended at once, a million rows without a call per field;
    // only a destination or a currency that is long or needs quotes or the apostrophe is appended apart.
    std::array<char, kRowNumbers + 2 * kShortText> row; // written before it is read
    char* out = putCallStart(row.data(), call);
    if (call.destination.size() <= kShortText && call.currency.size() <= kShortText &&
        arePlainCsvTexts(call.destination, call.currency)) {
        out = putText(out, call.destination);
        out = putAmountField(out, call.amount);
        out = putText(out, call.currency);
        out = putRowEnd(out);
        appendWritten(csv, row.data(), out);
        return;
    }
    appendWritten(csv, row.data(), out);
    appendCsvText(csv, call.destination);
    appendWritten(csv, row.data(), putAmountField(row.data(), call.amount));
    appendCsvText(csv, call.currency);
    appendWritten(csv, row.data(), putRowEnd(row.data()));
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

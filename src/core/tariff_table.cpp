// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tariff_table.h"

#include "base/text.h"
#include "core/csv_field.h"
#include "ui/display_format.h"

#include <algorithm>
#include <tuple>

namespace quendal::core {
namespace {

// Builds a day's tariff table from the library and writes it as text for reading or as CSV.
// tariffTable does all the asking and stores plain values, so both writers work from the table
// alone. They share the clock, date and price helpers, and pricePerMinute derives the price from
// the stored unit length at the time of writing. Both rely on unitLengths holding one entry per
// area, in the order of areas.
constexpr int kMinutesPerDay = 24 * 60;

// Takes a minute of the day including its end: 125 gives "02:05" and 1440 gives "24:00", which the
// last span of a day needs.
std::string clockText(int minute) {
    return twoDigits(minute / 60) + ":" + twoDigits(minute % 60);
}

std::string dateText(const CalendarDate& date) {
    return twoDigits(date.day) + "." + twoDigits(date.month) + "." + std::to_string(date.year);
}

std::string spansText(const std::vector<TariffSpan>& spans) {
    std::string text;
    for (const TariffSpan& span : spans) {
        text += (text.empty() ? "" : ", ") + clockText(span.firstMinute) + "–" + clockText(span.endMinute);
    }
    return text;
}

// Ten-thousandths as a decimal with a comma and four decimals: 300 is "0,0300".
std::string tenThousandthsText(std::int64_t value) {
    // The sign is split off first because the whole part alone would lose it: -300 / 10000 is 0,
    // yet the text has to be "-0,0300".
    const std::int64_t magnitude = value < 0 ? -value : value;
    std::string decimals = std::to_string(magnitude % 10000);
    // Restores the zeros that the remainder drops: 300 becomes "0300". The remainder has at most
    // four digits, so the count cannot go below 0.
    decimals.insert(0, 4 - decimals.size(), '0');
    return (value < 0 ? "-" : "") + std::to_string(magnitude / 10000) + "," + decimals;
}

// A text of the library (or the library's path) as the terminal gets it: its control characters as blanks,
// so that no name can move the cursor or start an escape sequence.
std::string shown(std::string_view text) {
    return replaceControlCharacters(decodeExternalText(text));
}

} // namespace

TariffTable tariffTable(const tariff::TariffLibrary& library, const CalendarDate& date, bool holiday) {
    TariffTable table;
    table.date = date;
    table.holiday = holiday;
    table.version = library.wholeVersionInfo();
    table.pfPerUnit = library.pfPerUnit();
    table.currency = library.currencyDesc();
    const std::int16_t areaCount = library.areasCount();
    for (std::int16_t area = 0; area < areaCount; ++area) {
        table.areas.push_back(library.areaDesc(area));
    }
    // The tariff day is fixed once for the whole date; only the tariff time is asked again for
    // each minute.
    const std::int16_t day = library.currentDay(
        static_cast<std::int16_t>(date.day), static_cast<std::int16_t>(date.month),
        static_cast<std::int16_t>(date.year),
        static_cast<std::int16_t>(dayOfWeek(encodeDate(date.year, date.month, date.day))), holiday);
    for (int minute = 0; minute < kMinutesPerDay; ++minute) {
        const std::int16_t index = library.currentTime(day, static_cast<std::int16_t>(minute / 60),
                                                       static_cast<std::int16_t>(minute % 60));
        // Tariff times are told apart by index, not by name. One that returns later in the day
        // finds its entry again and gets a further span instead of a second entry.
        auto time = std::find_if(table.times.begin(), table.times.end(),
                                 [index](const TariffTableTime& t) { return t.index == index; });
        if (time == table.times.end()) {
            TariffTableTime added{index, library.timeDesc(index), {}, {}};
            for (std::int16_t area = 0; area < areaCount; ++area) {
                added.unitLengths.push_back(library.duration(area, index));
            }
            table.times.push_back(std::move(added));
            // push_back may have moved the elements, which makes the old iterator invalid, so it
            // is set anew to the entry just added.
            time = std::prev(table.times.end());
        }
        // A span grows while its tariff time holds without a gap. If a time holds from minute 0 to
        // 119 and again from 1320, its first span ends at 120; 120 is not 1320, so a second span
        // starts as 1320 to 1321.
        if (!time->spans.empty() && time->spans.back().endMinute == minute) {
            time->spans.back().endMinute = minute + 1;
        } else {
            time->spans.push_back({minute, minute + 1});
        }
    }
    return table;
}

std::int64_t pricePerMinute(std::int16_t pfPerUnit, std::int16_t unitLength) {
    if (unitLength <= 0) {
        return 0;
    }
    // Hundredths of the currency per unit, a minute of 6000 hundredths of a second, times 100.
    const std::int64_t numerator = std::int64_t{pfPerUnit} * 6000 * 100;
    // Adding half the divisor before the division rounds to the nearest value, and working on the
    // magnitude does the same for negative prices. With pfPerUnit 12 and unitLength 7000 the
    // numerator is 7200000, and (14400000 + 7000) / 14000 gives 1029, written as "0,1029".
    const std::int64_t rounded =
        (2 * (numerator < 0 ? -numerator : numerator) + unitLength) / (std::int64_t{2} * unitLength);
    return numerator < 0 ? -rounded : rounded;
}

std::string tariffTableText(const TariffTable& table, const std::filesystem::path& library) {
    std::string text = "Tarifbibliothek: " + shown(library.string()) + "\n" + shown(table.version) + "\n\n";
    text += std::string(
                germanWeekdayName(dayOfWeek(encodeDate(table.date.year, table.date.month, table.date.day)))) +
            ", " + dateText(table.date) + (table.holiday ? ", Feiertag (FEIERTAG.LST)" : "") + "\n";
    const std::string currency = shown(table.currency);
    text += "Preis je Einheit: " + ui::formatAmount(table.pfPerUnit) + " " + currency + "\n";
    if (table.areas.empty()) {
        return text + "\nKeine Tarifbereiche.\n";
    }
    std::size_t nameWidth = 0;
    std::size_t unitWidth = 0;
    std::size_t priceWidth = 0;
    std::vector<std::string> areas;
    for (const std::string& area : table.areas) {
        areas.push_back(shown(area));
        // Measured in characters of the decoded name, the form in which it is printed, so that
        // names with umlauts line up too.
        nameWidth = std::max(nameWidth, characterCount(areas.back()));
    }
    // The widths are taken over all tariff times before any row is written, so the columns match
    // from one block to the next.
    for (const TariffTableTime& time : table.times) {
        for (const std::int16_t unit : time.unitLengths) {
            unitWidth = std::max(unitWidth, ui::formatAmount(unit).size());
            priceWidth =
                std::max(priceWidth, tenThousandthsText(pricePerMinute(table.pfPerUnit, unit)).size());
        }
    }
    for (const TariffTableTime& time : table.times) {
        text += "\nTarifzeit „" + shown(time.name) + "“: " + spansText(time.spans) + "\n";
        for (std::size_t area = 0; area < table.areas.size(); ++area) {
            const std::int16_t unit = time.unitLengths[area];
            text += "  " + padRight(areas[area], nameWidth) + "  ";
            // pricePerMinute returns 0 here, which would read as a free call, so the row says in
            // words that there is no unit.
            if (unit <= 0) {
                text += "keine Einheit\n";
                continue;
            }
            text += "Einheit " + padLeft(ui::formatAmount(unit), unitWidth) + " s  " +
                    padLeft(tenThousandthsText(pricePerMinute(table.pfPerUnit, unit)), priceWidth) + " " +
                    currency + " je Minute\n";
        }
    }
    return text;
}

std::string tariffTableCsv(const TariffTable& table) {
    std::string csv =
        "Datum;Von;Bis;Tarifzeit;Tarifbereich;Einheit (s);Preis je Einheit;Preis je Minute;Währung\r\n";
    // Each span is copied with a pointer to its tariff time. The pointers stay valid because the
    // table is not changed while the rows are written.
    std::vector<std::tuple<TariffSpan, const TariffTableTime*>> spans;
    for (const TariffTableTime& time : table.times) {
        for (const TariffSpan& span : time.spans) {
            spans.emplace_back(span, &time);
        }
    }
    // The table groups spans by tariff time, so a time that holds twice would have its rows side
    // by side without this sort. In a table from tariffTable no two spans start at the same
    // minute, so the order is unambiguous.
    std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) {
        return std::get<0>(a).firstMinute < std::get<0>(b).firstMinute;
    });
    for (const auto& [span, time] : spans) {
        for (std::size_t area = 0; area < table.areas.size(); ++area) {
            const std::int16_t unit = time->unitLengths[area];
            csv += dateText(table.date) + ";" + clockText(span.firstMinute) + ";" +
                   clockText(span.endMinute) + ";";
            appendCsvText(csv, time->name);
            csv += ';';
            appendCsvText(csv, table.areas[area]);
            // An empty field still gets its separator, so every row keeps the nine columns of the
            // header.
            csv += ";" + (unit > 0 ? ui::formatAmount(unit) : std::string()) + ";" +
                   ui::formatAmount(table.pfPerUnit) + ";" +
                   (unit > 0 ? tenThousandthsText(pricePerMinute(table.pfPerUnit, unit)) : std::string()) +
                   ";";
            appendCsvText(csv, table.currency);
            csv += "\r\n";
        }
    }
    return csv;
}

} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's hours of the week: the cost by the day of the week and the hour in which the calls began, as
// a grid of shaded cells and as a table.

#include "core/html_text.h"
#include "core/log_report.h"
#include "core/log_report_page_parts.h"
#include "ui/display_format.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quendal::core {
namespace {

// Draws one currency's costs per weekday and hour twice from the same ReportSummary cells, first
// as a shaded grid with a legend, then as a table. appendWeekHoursChart drives it: it finds the
// dearest cell first, because each shade is a share of that amount. It then passes this maximum to
// appendCell and appendLegend, which reach the shades through shadeStep and its counterpart
// upperBound. All helpers append to the same page string, so the order of calls is the order of
// the markup.
constexpr std::array<std::string_view, kDaysOfWeek> kDayNames = {
    "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
constexpr int kSteps = 5; // shades above "no cost"; the page's styles give them l1 to l5

// Positions and sizes of the drawing. A column takes 28 + 2 = 30 and a row 24 + 2 = 26, so the
// grid is 36 + 24 * 30 = 756 wide and 18 + 7 * 26 = 200 high. The legend then starts at 214 and
// the drawing ends at 234.
constexpr int kDayLabel = 36;
constexpr int kHourLabel = 18;
constexpr int kCellWidth = 28;
constexpr int kCellHeight = 24;
constexpr int kGap = 2;
constexpr int kGridWidth = kDayLabel + static_cast<int>(kHoursOfDay) * (kCellWidth + kGap);
constexpr int kGridHeight = kHourLabel + static_cast<int>(kDaysOfWeek) * (kCellHeight + kGap);
constexpr int kLegendTop = kGridHeight + 14;
// Six legend entries, steps 0 to 5, start at 36 and lie 120 apart; the last starts at 636 and so
// has 120 left up to the width of 756.
constexpr int kLegendStep = 120;
constexpr int kHeight = kLegendTop + 20;

// 0 for no cost, else 1 to kSteps: the step whose upper bound (upperBound) the amount does not pass.
int shadeStep(std::int64_t amount, std::int64_t highest) {
    // Also keeps a highest of 0 from reaching the division below.
    if (amount <= 0 || highest <= 0) {
        return 0;
    }
    // Rounds up, so that an amount equal to a bound stays in the lower step. With a highest of
    // 1000, 200 gives (1000 + 999) / 1000 = 1 and 201 gives (1005 + 999) / 1000 = 2.
    const std::int64_t step = (amount * kSteps + highest - 1) / highest;
    return static_cast<int>(std::clamp<std::int64_t>(step, 1, kSteps));
}

// Rounds down, which still agrees with shadeStep for whole amounts: with a highest of 7, step 1
// ends at 7 / 5 = 1, and an amount of 2 gets step 2. Change both together, or the legend no longer
// matches the cells.
std::int64_t upperBound(int step, std::int64_t highest) {
    return highest * step / kSteps;
}

std::string hoursText(std::size_t hour) {
    return std::to_string(hour) + " bis " + std::to_string(hour + 1) + " Uhr";
}

// A null part means that no call began in this hour. It gets shade 0 like a call that cost
// nothing, but the title tells the two apart.
void appendCell(std::string& page, std::size_t day, std::size_t hour, std::string_view currency,
                const CurrencySum* part, std::int64_t highest) {
    const std::int64_t amount = part == nullptr ? 0 : part->amount;
    const int x = kDayLabel + static_cast<int>(hour) * (kCellWidth + kGap);
    const int y = kHourLabel + static_cast<int>(day) * (kCellHeight + kGap);
    page += "<rect class=\"l" + std::to_string(shadeStep(amount, highest)) + "\" x=\"" + std::to_string(x) +
            "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(kCellWidth) + "\" height=\"" +
            std::to_string(kCellHeight) + "\" data-day=\"" + std::to_string(day) + "\" data-hour=\"" +
            std::to_string(hour) + "\" data-amount=\"" + std::to_string(amount) + "\" data-calls=\"" +
            std::to_string(part == nullptr ? 0 : part->calls) + "\"><title>";
    std::string title = std::string(kDayNames[day]) + ", " + hoursText(hour) + ": ";
    title +=
        part == nullptr ? "keine Verbindung" : amountText(currency, amount) + ", " + callsText(part->calls);
    appendText(page, title);
    page += "</title></rect>";
}

void appendLegend(std::string& page, const std::string& currency, std::int64_t highest) {
    for (int step = 0; step <= kSteps; ++step) {
        const int x = kDayLabel + step * kLegendStep;
        page += "<rect class=\"l" + std::to_string(step) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
                std::to_string(kLegendTop) + "\" width=\"16\" height=\"16\"></rect><text x=\"" +
                std::to_string(x + 22) + "\" y=\"" + std::to_string(kLegendTop + 13) + "\">";
        appendText(page, step == 0 ? std::string("keine Kosten")
                                   : "bis " + amountText(currency, upperBound(step, highest)));
        page += "</text>";
    }
    page += '\n';
}

void appendTable(std::string& page, const ReportSummary& summary, std::uint32_t currency,
                 const std::string& title) {
    page += "<table class=\"hours\"><caption>";
    appendText(page, title);
    page += "</caption>\n<thead><tr><th scope=\"col\">Beginn</th>";
    for (const std::string_view day : kDayNames) {
        page += "<th scope=\"col\"><abbr title=\"";
        page += day;
        page += "\">";
        // Cuts bytes, not characters; this works because each day name begins with two ASCII
        // letters.
        page += day.substr(0, 2);
        page += "</abbr></th>";
    }
    page += "</tr></thead>\n<tbody>\n";
    for (std::size_t hour = 0; hour < kHoursOfDay; ++hour) {
        std::array<std::string, kDaysOfWeek> cells;
        for (std::size_t day = 0; day < kDaysOfWeek; ++day) {
            const CurrencySum* part = summary.weekHours[day][hour].in(currency);
            // The dash marks an hour without calls; calls that cost nothing show a zero amount
            // instead.
            cells[day] = part == nullptr ? "–" : ui::formatAmount(part->amount);
        }
        appendTableRow(page, "", hoursText(hour),
                       {cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]});
    }
    page += "</tbody>\n</table>\n";
}

} // namespace

void appendWeekHoursChart(std::string& page, const ReportSummary& summary, std::uint32_t currency) {
    const CurrencySum* total = summary.total.in(currency);
    // Must come before the lookup in currencies: currencyNumber returns currencies.size() for a
    // currency without calls, which is no valid index.
    if (total == nullptr) {
        return;
    }
    const std::string& currencyText = summary.currencies[currency];
    // Stays 0 when no cell has a positive amount; shadeStep then gives every cell step 0.
    std::int64_t highest = 0;
    for (const auto& day : summary.weekHours) {
        for (const Tally& hour : day) {
            if (const CurrencySum* part = hour.in(currency)) {
                highest = std::max(highest, part->amount);
            }
        }
    }
    const std::string title = "Kosten nach Wochentag und Stunde des Beginns in " + currencyText;
    appendChartStart(page,
                     {"hours", currencyText, "data-total=\"" + std::to_string(total->amount) + "\"", title,
                      kGridWidth, kHeight,
                      "Eine Zeile je Wochentag, eine Spalte je Stunde; je dunkler eine Zelle, desto mehr "
                      "kosteten die Verbindungen, die in dieser Stunde begannen. Dieselben Zahlen stehen in "
                      "der Tabelle darunter."});
    for (std::size_t hour = 0; hour < kHoursOfDay; ++hour) {
        page += "<text class=\"hour\" x=\"" +
                std::to_string(kDayLabel + static_cast<int>(hour) * (kCellWidth + kGap) + kCellWidth / 2) +
                "\" y=\"" + std::to_string(kHourLabel - 5) + "\">" + std::to_string(hour) + "</text>";
    }
    page += '\n';
    for (std::size_t day = 0; day < kDaysOfWeek; ++day) {
        page += "<text x=\"0\" y=\"" +
                std::to_string(kHourLabel + static_cast<int>(day) * (kCellHeight + kGap) + 16) + "\">";
        page += kDayNames[day].substr(0, 2);
        page += "</text>";
        for (std::size_t hour = 0; hour < kHoursOfDay; ++hour) {
            appendCell(page, day, hour, currencyText, summary.weekHours[day][hour].in(currency), highest);
        }
        page += '\n';
    }
    appendLegend(page, currencyText, highest);
    appendChartEnd(page);
    // Comes after appendChartEnd, so the table follows the chart rather than lying within it.
    appendTable(page, summary, currency, title);
}

} // namespace quendal::core

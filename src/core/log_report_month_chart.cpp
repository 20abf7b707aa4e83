// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's cost per month: one column chart per calendar year and currency.

#include "base/date_time.h"
#include "base/text.h"
#include "core/html_text.h"
#include "core/log_report.h"
#include "core/log_report_page_parts.h"
#include "ui/display_format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quendal::core {
namespace {

// The geometry in the SVG's own units (CSS pixels at 100 %).
constexpr int kSlot = 64; // one month
// Centred in its slot, a column leaves (64 - 40) / 2 = 12 units free on either side.
constexpr int kBarWidth = 40;
constexpr int kPlotTop = 22; // room for the amount above the highest column
constexpr int kPlotHeight = 150;
constexpr int kBaseline = kPlotTop + kPlotHeight;
constexpr int kLabelLine = 16; // the month, the calls and the time online below the baseline
// 172 + 48 + 8 = 228: the baseline, the three label lines and a margin so that the lowest text is
// not cut off.
constexpr int kHeight = kBaseline + 3 * kLabelLine + 8;

// The two-digit month keeps the keys in calendar order when they are sorted as text: 2026-03 comes
// before 2026-11.
std::string monthKey(int year, int month) {
    return std::to_string(year) + "-" + twoDigits(month);
}

// Zero or negative amounts get no column, and a positive one at least a single unit so that it can
// be seen. With a highest of 200, an amount of 50 gives 37.5, rounded to 38.
int columnHeight(std::int64_t amount, std::int64_t highest) {
    if (amount <= 0 || highest <= 0) {
        return 0;
    }
    const double share = static_cast<double>(amount) / static_cast<double>(highest);
    return std::max(1, static_cast<int>(std::lround(share * kPlotHeight)));
}

// The text is escaped but the class name is written as it is, so it has to be a fixed word and not
// text from the log.
void appendLabel(std::string& page, int x, int y, std::string_view className, std::string_view text) {
    page += "<text class=\"";
    page += className;
    page += "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\">";
    appendText(page, text);
    page += "</text>";
}

// x is the left edge of the month's slot, not of the column. SVG counts y downwards, so the
// column's top lies at the baseline minus its height.
void appendColumn(std::string& page, const MonthSum& month, std::string_view currency,
                  const CurrencySum& part, int x, std::int64_t highest) {
    const int height = columnHeight(part.amount, highest);
    page += "<g class=\"bar\" data-month=\"" + monthKey(month.year, month.month) + "\" data-amount=\"" +
            std::to_string(part.amount) + "\" data-calls=\"" + std::to_string(part.calls) +
            "\" data-seconds=\"" + std::to_string(part.seconds) + "\"><title>";
    appendText(page, monthText(month.year, month.month) + ": " + amountText(currency, part.amount) + ", " +
                         callsText(part.calls) + ", " + summedDurationText(part.seconds) + " online");
    page += "</title><rect x=\"" + std::to_string(x + (kSlot - kBarWidth) / 2) + "\" y=\"" +
            std::to_string(kBaseline - height) + "\" width=\"" + std::to_string(kBarWidth) + "\" height=\"" +
            std::to_string(height) + "\"></rect>";
    // The amount stands 5 units above the column. Over the highest one that is y = 172 - 150 - 5 =
    // 17, inside the room kept at the top. The currency is left to the caption, as the slot is
    // narrow.
    appendLabel(page, x + kSlot / 2, kBaseline - height - 5, "value", ui::formatAmount(part.amount));
    page += "</g>";
}

// first and last are calendar months from 1 to 12, both drawn, while the array counts from 0.
// March to May gives 3 * 64 = 192 units of width.
void appendYearChart(std::string& page, std::uint32_t currency, const std::string& currencyText, int year,
                     const std::array<const MonthSum*, 12>& months, int first, int last,
                     std::int64_t highest) {
    const int width = (last - first + 1) * kSlot;
    const std::string title = "Kosten je Monat " + std::to_string(year) + " in " + currencyText;
    appendChartStart(
        page, {"months", currencyText, "data-year=\"" + std::to_string(year) + "\"", title, width, kHeight,
               "Eine Säule je Monat; darunter die Zahl der Verbindungen und die Zeit online. Dieselben "
               "Zahlen stehen in der Tabelle der Monate und Ziele."});
    page += "<line class=\"axis\" x1=\"0\" y1=\"" + std::to_string(kBaseline) + "\" x2=\"" +
            std::to_string(width) + "\" y2=\"" + std::to_string(kBaseline) + "\"></line>\n";
    for (int month = first; month <= last; ++month) {
        const int x = (month - first) * kSlot;
        // A month between first and last may have no entry, because it had no calls in this
        // currency. It keeps its slot and its labels, with a dash for the calls, so that the time
        // axis has no gaps.
        const MonthSum* sum = months[static_cast<std::size_t>(month - 1)];
        const CurrencySum* part = sum == nullptr ? nullptr : sum->tally.in(currency);
        if (part != nullptr) {
            appendColumn(page, *sum, currencyText, *part, x, highest);
        }
        appendLabel(page, x + kSlot / 2, kBaseline + kLabelLine, "month",
                    leftCharacters(germanMonthName(month), 3));
        appendLabel(page, x + kSlot / 2, kBaseline + 2 * kLabelLine, "note",
                    part == nullptr ? "–" : std::to_string(part->calls) + " Verb.");
        appendLabel(page, x + kSlot / 2, kBaseline + 3 * kLabelLine, "note",
                    part == nullptr ? "" : summedDurationText(part->seconds));
        page += '\n';
    }
    appendChartEnd(page);
}

} // namespace

// The highest amount is sought over all months before the first chart is drawn; taken per year,
// columns of equal height would stand for different amounts in different years.
void appendMonthCharts(std::string& page, const ReportSummary& summary, std::uint32_t currency) {
    std::int64_t highest = 0;
    for (const MonthSum& month : summary.months) {
        if (const CurrencySum* part = month.tally.in(currency)) {
            highest = std::max(highest, part->amount);
        }
    }
    // The header has no step because the inner loop moves i on. It takes at least the month whose
    // year was just read, so the outer loop ends. This relies on the months being in calendar
    // order: if a year came up twice, it would get two charts.
    for (std::size_t i = 0; i < summary.months.size();) {
        const int year = summary.months[i].year;
        std::array<const MonthSum*, 12> months{};
        // Both start outside 1 to 12, so the first month found sets them both. If last is still 0
        // afterwards, the year has no calls in this currency and gets no chart.
        int first = 13;
        int last = 0;
        for (; i < summary.months.size() && summary.months[i].year == year; ++i) {
            const MonthSum& month = summary.months[i];
            if (month.tally.in(currency) != nullptr) {
                // The pointers lead into summary.months, which has to stay unchanged until the
                // year is drawn.
                months[static_cast<std::size_t>(month.month - 1)] = &month;
                first = std::min(first, month.month);
                last = std::max(last, month.month);
            }
        }
        if (last != 0) {
            appendYearChart(page, currency, summary.currencies[currency], year, months, first, last, highest);
        }
    }
}

} // namespace quendal::core

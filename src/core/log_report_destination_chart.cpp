// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's destinations by cost: the ten that cost most and the rest, as bars and as a table.

#include "base/text.h"
#include "core/html_text.h"
#include "core/log_report.h"
#include "core/log_report_page_parts.h"
#include "ui/display_format.h"

#include <algorithm>
#include <cmath>

namespace quendal::core {
namespace {

// Draws one currency's destinations as horizontal SVG bars and then repeats the same rows as an
// HTML table. appendDestinationChart turns the ranking from leadingDestinations into one list of
// Bar, and both appendBar and appendTable read that list, so the two show the same figures. The
// functions append to one page string, so the order of the calls is the order of the markup: bars
// belong between appendChartStart and appendChartEnd, and the table has to follow the end because
// it is HTML, not SVG.
constexpr std::size_t kLeading = 10;
constexpr std::size_t kNameCharacters = 32; // a longer name is cut in the chart; the table has it whole
constexpr int kNameWidth = 240;
constexpr int kBarSpace = 360;
constexpr int kValueWidth = 180;
constexpr int kWidth = kNameWidth + kBarSpace + kValueWidth;
constexpr int kRow = 26;
constexpr int kBarHeight = 18;

// One bar of the chart: a destination, or the rest.
struct Bar {
    std::string name; // as the chart and the table show it
    // The name as nameOf gives it, before destinationText fills in an empty one. It does not own
    // its characters, so the text behind it has to outlive the bar.
    std::string_view destination;
    bool others = false;
    CurrencySum part;
};

// Scales an amount against the highest bar. The early return covers amounts without a cost and
// keeps the division from meeting a zero. A positive amount gets at least one unit so that it
// stays visible: with a highest of 2000, 500 gives 90, while 1 rounds to 0 and is raised to 1.
int barWidth(std::int64_t amount, std::int64_t highest) {
    if (amount <= 0 || highest <= 0) {
        return 0;
    }
    const double share = static_cast<double>(amount) / static_cast<double>(highest);
    return std::max(1, static_cast<int>(std::lround(share * kBarSpace)));
}

// The ellipsis counts towards the limit: a name of 32 characters stays whole, one of 33 becomes
// its first 31 and the ellipsis.
std::string shownName(const std::string& name) {
    return characterCount(name) <= kNameCharacters ? name : leftCharacters(name, kNameCharacters - 1) + "…";
}

void appendBar(std::string& page, const Bar& bar, std::string_view currency, int row, std::int64_t highest) {
    const CurrencySum& part = bar.part;
    // The bar is 18 high in a row of 26, which leaves 4 units free above and below it. Row 2 runs
    // from 52 to 78, its bar from 56 to 74.
    const int y = row * kRow + 4;
    const int width = barWidth(part.amount, highest);
    page += bar.others ? "<g class=\"bar others\" data-others=\"1\"" : "<g class=\"bar\"";
    page += " data-destination=\"";
    // The rest and an unnamed destination both have empty text here; data-others tells them apart.
    appendText(page, bar.destination);
    page += "\" data-amount=\"" + std::to_string(part.amount) + "\" data-calls=\"" +
            std::to_string(part.calls) + "\" data-seconds=\"" + std::to_string(part.seconds) + "\"><title>";
    // The title is what a browser shows as a tooltip for the group, so a name that is cut in the
    // label can still be read whole here.
    appendText(page, bar.name + ": " + amountText(currency, part.amount) + ", " + callsText(part.calls) +
                         ", " + summedDurationText(part.seconds) + " online");
    page += "</title><text class=\"name\" x=\"0\" y=\"" + std::to_string(y + 14) + "\">";
    appendText(page, shownName(bar.name));
    // The sum stands 6 units right of the bar's end. The longest bar ends at 240 + 360 = 600, so
    // its sum begins at 606 and has 174 units left of the chart's 780.
    page += "</text><rect x=\"" + std::to_string(kNameWidth) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
            std::to_string(width) + "\" height=\"" + std::to_string(kBarHeight) +
            "\"></rect><text class=\"sum\" x=\"" + std::to_string(kNameWidth + width + 6) + "\" y=\"" +
            std::to_string(y + 14) + "\">";
    appendText(page, amountText(currency, part.amount) + " · " + std::to_string(part.calls) + " Verb.");
    page += "</text></g>\n";
}

// The total is handed in rather than added up from the bars. It matches them because the leading
// destinations and the rest together cover the whole currency.
void appendTable(std::string& page, const std::vector<Bar>& bars, std::string_view currency,
                 const CurrencySum& total, const std::string& title) {
    page += "<table class=\"destinations\"><caption>";
    appendText(page, title);
    page += "</caption>\n<thead><tr><th scope=\"col\">Ziel</th><th scope=\"col\">Verbindungen</th>"
            "<th scope=\"col\">Dauer</th><th scope=\"col\">Kosten</th></tr></thead>\n<tbody>\n";
    for (const Bar& bar : bars) {
        const CurrencySum& part = bar.part;
        appendTableRow(page, bar.others ? "others" : "", bar.name,
                       {std::to_string(part.calls), summedDurationText(part.seconds),
                        amountText(currency, part.amount)});
    }
    page += "</tbody>\n<tfoot>\n";
    appendTableRow(
        page, "total", "Gesamt",
        {std::to_string(total.calls), summedDurationText(total.seconds), amountText(currency, total.amount)});
    page += "</tfoot>\n</table>\n";
}

} // namespace

void appendDestinationChart(std::string& page, const ReportSummary& summary, std::uint32_t currency) {
    // A currency without calls has no sum, and then neither chart nor table is written.
    const CurrencySum* total = summary.total.in(currency);
    if (total == nullptr) {
        return;
    }
    const std::string& currencyText = summary.currencies[currency];
    // The pointers in the ranking lead into summary.destinations, which is sorted by amount
    // already, so the bars need no sort of their own.
    const LeadingDestinations ranking = leadingDestinations(summary, currency, kLeading);
    std::vector<Bar> bars;
    for (const DestinationSum* destination : ranking.leading) {
        const std::string_view name = summary.nameOf(*destination);
        bars.push_back({destinationText(name), name, false, destination->part()});
    }
    // The rest goes last whatever its amount. With 12 destinations it reads "Übrige (2 Ziele)",
    // with 11 "Übrige (1 Ziel)", and with 10 or fewer there is no such bar.
    if (ranking.otherCount > 0) {
        bars.push_back({"Übrige (" + std::to_string(ranking.otherCount) +
                            (ranking.otherCount == 1 ? " Ziel)" : " Ziele)"),
                        "", true, ranking.others});
    }
    // The scale needs a look at all bars, not just the first: the rest can add up to more than the
    // leading destination, and its bar would then run past the space for bars.
    std::int64_t highest = 0;
    for (const Bar& bar : bars) {
        highest = std::max(highest, bar.part.amount);
    }

    const std::string title = "Ziele nach Kosten in " + currencyText;
    // Eleven bars give 11 * 26 + 8 = 294 units.
    const int height = static_cast<int>(bars.size()) * kRow + 8;
    appendChartStart(page,
                     {"destinations", currencyText, "data-total=\"" + std::to_string(total->amount) + "\"",
                      title, kWidth, height,
                      "Ein Balken je Ziel, das meiste zuerst; die übrigen Ziele zusammen im schraffierten "
                      "Balken. Dieselben Zahlen stehen in der Tabelle darunter."});
    for (std::size_t row = 0; row < bars.size(); ++row) {
        appendBar(page, bars[row], currencyText, static_cast<int>(row), highest);
    }
    appendChartEnd(page);
    appendTable(page, bars, currencyText, *total, title);
}

} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log_report_page.h"

#include "base/text.h"
#include "core/html_text.h"
#include "core/log_report_page_parts.h"
#include "core/log_report_summary.h"
#include "ui/display_format.h"

#include <span>
#include <string_view>

namespace quendal::core {
namespace {

// The page may hold nothing but itself: no script runs, nothing is fetched; a browser that finds the
// page asking for more says so on its console.
constexpr std::string_view kContentSecurityPolicy = "default-src 'none'; style-src 'unsafe-inline'";

// The shades of the hours' grid (l0 no cost to l5 the most) are steps of lightness of one hue, so that
// they stay apart in grey on paper; the rest of the bars over their values in the labels; "Übrige" is
// hatched.
constexpr std::string_view kStyles = R"css(:root{color-scheme:light}
body{font-family:"DejaVu Sans",Verdana,sans-serif;font-size:1rem;line-height:1.4;color:#1a1a1a;background:#fff;
max-width:62rem;margin:1.5rem auto;padding:0 1rem}
h1{font-size:1.6rem;margin:0 0 .25rem}
h2{font-size:1.25rem;margin:2.2rem 0 .6rem;padding-bottom:.2rem;border-bottom:1px solid #888}
header p{margin:.2rem 0}
.path{font-family:"DejaVu Sans Mono",monospace;overflow-wrap:anywhere}
figure{margin:1rem 0 1.4rem;break-inside:avoid}
figcaption{font-weight:bold;margin-bottom:.4rem}
svg.chart{display:block;max-width:100%;height:auto}
svg.chart text{font-size:12px;fill:#1a1a1a}
svg.chart .value,svg.chart .month,svg.chart .note,svg.chart .hour{text-anchor:middle}
svg.chart .note{fill:#444}
.axis{stroke:#555;stroke-width:1}
.bar rect{fill:#2b5a87}
.bar.others rect{fill:url(#schraffur);stroke:#2b5a87;stroke-width:1}
.l0{fill:#fff;stroke:#b4b4b4}.l1{fill:#dbe8f5}.l2{fill:#a9c8e6}.l3{fill:#6b9ccc}.l4{fill:#35689e}.l5{fill:#0d2f57}
[data-chart=hours] rect{stroke-width:1}
table{border-collapse:collapse;margin:.4rem 0 1.6rem;font-variant-numeric:tabular-nums}
caption{text-align:left;font-weight:bold;padding-bottom:.35rem}
th,td{padding:.15rem .6rem;border-bottom:1px solid #d6d6d6;vertical-align:top}
th{text-align:left;font-weight:normal}
thead th{font-weight:bold;border-bottom:2px solid #555}
thead th+th{text-align:right}
td{text-align:right;white-space:nowrap}
abbr{text-decoration:none}
tr.month th,tr.month td{font-weight:bold;padding-top:.7rem}
tr.destination th{padding-left:1.6rem}
tr.others th{font-style:italic}
tfoot th,tfoot td{font-weight:bold;border-top:2px solid #555;border-bottom:none}
table.hours td,table.hours th{padding:.05rem .45rem}
@page{size:A4;margin:14mm 12mm}
@media print{body{max-width:none;margin:0;padding:0;font-size:9.5pt}h2{break-after:avoid}
tr{break-inside:avoid}thead{display:table-header-group}svg.chart text{font-size:11px}}
)css";

// Defined once for every chart: the hatching of "Übrige".
constexpr std::string_view kSharedDefinitions =
    "<svg width=\"0\" height=\"0\" aria-hidden=\"true\" focusable=\"false\" style=\"position:absolute\">"
    "<defs><pattern id=\"schraffur\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\" "
    "patternTransform=\"rotate(45)\"><rect width=\"6\" height=\"6\" fill=\"#fff\"></rect>"
    "<rect width=\"3\" height=\"6\" fill=\"#2b5a87\"></rect></pattern></defs></svg>\n";

// Different currencies are set side by side, not added: "DM 34,04 + EUR 5,00". An empty span gives
// an empty text.
std::string amountsText(const ReportSummary& summary, std::span<const CurrencySum> amounts) {
    std::string text;
    for (const CurrencySum& sum : amounts) {
        if (!text.empty()) {
            text += " + ";
        }
        text += amountText(summary.currencyOf(sum), sum.amount);
    }
    return text;
}

void appendHeader(std::string& page, const ReportSummary& summary, const std::filesystem::path& log,
                  const ReportPeriod& period) {
    page += "<header>\n<h1>Auswertung der Verbindungen</h1>\n<p>aus der Logdatei <span class=\"path\">";
    // The path is decoded first and escaped after, so that what goes into the page, which declares
    // UTF-8, is text and its special characters do not act as markup.
    appendText(page, decodeExternalText(log.string()));
    page += "</span></p>\n";
    if (const std::string periodLine = periodText(period); !periodLine.empty()) {
        page += "<p>";
        appendText(page, periodLine);
        page += "</p>\n";
    }
    // Without calls there is no sum to name, so the line is left out; reportPageOfSummary then
    // writes its own sentence in place of the sections.
    if (summary.total.calls > 0) {
        page += "<p class=\"total\">";
        appendText(page, callsText(summary.total.calls) + ", " + summedDurationText(summary.total.seconds) +
                             " online, zusammen " + amountsText(summary, summary.total.currencies));
        page += "</p>\n";
    }
    page += "</header>\n";
}

// Opens a section and leaves it open; the caller writes the closing tag after the content. The id
// and the heading are not escaped, so they have to be fixed texts. The id is also a link target,
// as "tabelle" is for the note under the month charts.
void appendSectionHeading(std::string& page, std::string_view id, std::string_view heading) {
    page += "<section id=\"";
    page += id;
    page += "\">\n<h2>";
    page += heading;
    page += "</h2>\n";
}

// The table of the text report: per month its calls, then its destinations, then the totals.
void appendMonthTable(std::string& page, const ReportSummary& summary) {
    page += "<table class=\"months\"><caption>Verbindungen je Monat und Ziel</caption>\n"
            "<thead><tr><th scope=\"col\">Monat und Ziel</th><th scope=\"col\">Verbindungen</th>"
            "<th scope=\"col\">Dauer</th><th scope=\"col\">Kosten</th></tr></thead>\n";
    // A tbody of its own for each month keeps the month's row and its destinations together as one
    // group.
    for (const MonthSum& month : summary.months) {
        page += "<tbody>\n";
        appendTableRow(page, "month", monthText(month.year, month.month),
                       {std::to_string(month.tally.calls), summedDurationText(month.tally.seconds),
                        amountsText(summary, month.tally.currencies)});
        for (const DestinationSum& destination : month.destinations) {
            // A destination's row has a single currency, so its sum is passed as a span of one
            // element. The span points at this local copy, which therefore needs a name and has to
            // live until the text is made. A name called in two currencies has two rows.
            const CurrencySum part = destination.part();
            appendTableRow(page, "destination", destinationText(summary.nameOf(destination)),
                           {std::to_string(destination.calls), summedDurationText(destination.seconds),
                            amountsText(summary, std::span<const CurrencySum>(&part, 1))});
        }
        page += "</tbody>\n";
    }
    page += "<tfoot>\n";
    appendTableRow(page, "total", "Gesamt",
                   {std::to_string(summary.total.calls), summedDurationText(summary.total.seconds),
                    amountsText(summary, summary.total.currencies)});
    page += "</tfoot>\n</table>\n";
}

} // namespace

// Gives plain text, not markup: the currency comes from the log and is not escaped here, so
// whoever puts the result into the page has to do that.
std::string amountText(std::string_view currency, std::int64_t amount) {
    return currency.empty() ? ui::formatAmount(amount)
                            : std::string(currency) + " " + ui::formatAmount(amount);
}

// Only exactly one takes the singular; zero reads "0 Verbindungen".
std::string callsText(std::int64_t calls) {
    return std::to_string(calls) + (calls == 1 ? " Verbindung" : " Verbindungen");
}

// Leaves the figure and the SVG open for the caller's shapes, so each call needs its
// appendChartEnd. The currency and the title are escaped; chart, attributes and description are
// written as they are and have to be valid markup already, without text from the log.
void appendChartStart(std::string& page, const ChartHead& head) {
    page += "<figure data-chart=\"";
    page += head.chart;
    page += "\" data-currency=\"";
    appendText(page, head.currency);
    page += "\" " + head.attributes + ">\n<figcaption>";
    appendText(page, head.title);
    page += "</figcaption>\n<svg class=\"chart\" role=\"img\" aria-label=\"";
    appendText(page, head.title);
    const std::string width = std::to_string(head.width);
    const std::string height = std::to_string(head.height);
    // The viewBox has the same size as the SVG, so one unit is one CSS pixel at full size. When
    // the styles shrink a wide chart to the page, the viewBox makes its contents shrink along with
    // it.
    page += "\" width=\"" + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
            "\"><title>";
    appendText(page, head.title);
    page += "</title><desc>";
    page += head.description;
    page += "</desc>\n";
}

// The SVG was opened last and is closed first. What is appended after this call is ordinary HTML
// again.
void appendChartEnd(std::string& page) {
    page += "</svg>\n</figure>\n";
}

// The summary is a temporary that lives until the whole call has returned, long enough for the
// references and views taken from it; the page itself is a string of its own.
std::string reportPage(const std::vector<store::LoggedCall>& calls, const std::filesystem::path& log,
                       const ReportPeriod& period) {
    return reportPageOfSummary(summarizeCalls(calls), log, period);
}

// Appends the page from top to bottom, with nothing filled in later, so each opened element has to
// be closed at the right point of the sequence. The sections share one summary, and their figures
// agree for that reason.
std::string reportPageOfSummary(const ReportSummary& summary, const std::filesystem::path& log,
                                const ReportPeriod& period) {
    std::string page = "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta http-equiv=\"Content-Security-Policy\" content=\"";
    // The policy stands inside a double-quoted attribute, so it may hold single quotes only. It
    // comes before the style element because a policy in a meta element does not govern what
    // precedes it; its 'unsafe-inline' is what lets the inline styles apply.
    page += kContentSecurityPolicy;
    page += "\">\n<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<title>Quendal: Auswertung der Verbindungen</title>\n<style>\n";
    page += kStyles;
    page += "</style>\n</head>\n<body>\n";
    // Written once, ahead of the charts: the pattern's id has to be unique in the document, and
    // the styles refer to it by that id for the bar of the rest in each currency's chart.
    page += kSharedDefinitions;
    appendHeader(page, summary, log, period);
    page += "<main>\n";
    // This early end has to close main, body and html itself. It also skips the section "tabelle"
    // together with the link that leads to it.
    if (summary.total.calls == 0) {
        page += "<p>Keine Verbindungen.</p>\n</main>\n</body>\n</html>\n";
        return page;
    }
    appendSectionHeading(page, "monate", "Kosten je Monat");
    // The charts take the currency's number, not its sum. The three sections walk the same list,
    // so the currencies come in the same order in each.
    for (const CurrencySum& currency : summary.total.currencies) {
        appendMonthCharts(page, summary, currency.currency);
    }
    // The month charts have no table beneath them, unlike the destinations, so the reader is sent
    // to the section with this id further down.
    page +=
        "<p>Die Zahlen der Säulen stehen in der <a href=\"#tabelle\">Tabelle der Monate und Ziele</a>.</p>\n"
        "</section>\n";
    appendSectionHeading(page, "ziele", "Ziele nach Kosten");
    for (const CurrencySum& currency : summary.total.currencies) {
        appendDestinationChart(page, summary, currency.currency);
    }
    page += "</section>\n";
    appendSectionHeading(page, "zeiten", "Wann die Verbindungen begannen");
    for (const CurrencySum& currency : summary.total.currencies) {
        appendWeekHoursChart(page, summary, currency.currency);
    }
    page += "</section>\n";
    appendSectionHeading(page, "tabelle", "Monate und Ziele");
    // Called once and not per currency, because its cells already list the amounts of all
    // currencies side by side.
    appendMonthTable(page, summary);
    page += "</section>\n</main>\n</body>\n</html>\n";
    return page;
}

} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quendal --report --html: the page's numbers read back from its charts' data attributes and its tables'
// cells, on the report's fixture log (the same log as the text report's golden test) and on calls made for
// one rule each: currencies apart, the ten destinations and the rest, the shades of the hours, the escaping
// of the log's texts, a page that needs nothing beside itself, and its size for a long log.

#include "core/log_report_page.h"
#include "store/log_reader.h"
#include "support/logged_call.h"
#include "support/report_page_reader.h"

#include <gtest/gtest.h>

namespace quendal::core {
namespace {

using store::LoggedCall;
using testing::chartsOf;
using testing::PageChart;
using testing::tableRows;
using Rows = std::vector<std::vector<std::string>>;

const std::filesystem::path kFixtureLog =
    std::filesystem::path(QUENDAL_SOURCE_DIR) / "tests/fixtures/report/quendal.LOG";

using testing::loggedCall;

std::vector<PageChart> chartsNamed(const std::vector<PageChart>& charts, const std::string& name) {
    std::vector<PageChart> named;
    for (const PageChart& chart : charts) {
        if (chart.figure.at("data-chart") == name) {
            named.push_back(chart);
        }
    }
    return named;
}

// A mark's fields as "key=value" texts, for comparing with a table of expectations.
std::vector<std::string> fieldsOf(const PageChart& chart, const std::vector<std::string>& keys) {
    std::vector<std::string> fields;
    for (const testing::Attributes& mark : chart.marks) {
        std::string text;
        for (const std::string& key : keys) {
            text += (text.empty() ? "" : " ") + key + "=" + mark.at("data-" + key);
        }
        fields.push_back(text);
    }
    return fields;
}

class ReportPageOfTheFixtureLog : public ::testing::Test {
  protected:
    ReportPageOfTheFixtureLog() {
        const store::ConnectionLog log =
            store::readConnectionLog(kFixtureLog, platform::RegionalSettings::german());
        page = reportPage(log.calls, "/home/u/quendal.LOG", {});
        charts = chartsOf(page);
    }
    std::string page;
    std::vector<PageChart> charts;
};

// The rows of tests/fixtures/report/report.txt, cell by cell.
TEST_F(ReportPageOfTheFixtureLog, TableOfMonthsAndDestinationsIsTheTextReport) {
    EXPECT_EQ(tableRows(page, "months"), (Rows{
                                             {"Monat und Ziel", "Verbindungen", "Dauer", "Kosten"},
                                             {"November 2026", "4", "1:46:10", "DM 34,04"},
                                             {"Müller Hamburg Fernzone B", "1", "1:05:00", "DM 31,28"},
                                             {"Nahzone", "2", "37:00", "DM 2,07"},
                                             {"Mailbox", "1", "4:10", "DM 0,69"},
                                             {"Dezember 2026", "3", "1:03:30", "DM 108,56"},
                                             {"Mailbox", "1", "1:00:00", "DM 107,87"},
                                             {"Müller Hamburg Fernzone B", "1", "1:00", "DM 0,46"},
                                             {"Büro \"Süd\"; Zentrale", "1", "2:30", "DM 0,23"},
                                             {"Gesamt", "7", "2:49:40", "DM 142,60"},
                                         }));
}

TEST_F(ReportPageOfTheFixtureLog, ChartsHoldTheSameSums) {
    const std::vector<PageChart> months = chartsNamed(charts, "months");
    ASSERT_EQ(months.size(), 1u);
    EXPECT_EQ(months[0].figure.at("data-year"), "2026");
    EXPECT_EQ(fieldsOf(months[0], {"month", "amount", "calls", "seconds"}),
              (std::vector<std::string>{"month=2026-11 amount=3404 calls=4 seconds=6370",
                                        "month=2026-12 amount=10856 calls=3 seconds=3810"}));

    const std::vector<PageChart> destinations = chartsNamed(charts, "destinations");
    ASSERT_EQ(destinations.size(), 1u);
    EXPECT_EQ(destinations[0].figure.at("data-total"), "14260");
    EXPECT_EQ(
        fieldsOf(destinations[0], {"destination", "amount", "calls", "seconds"}),
        (std::vector<std::string>{"destination=Mailbox amount=10856 calls=2 seconds=3850",
                                  "destination=Müller Hamburg Fernzone B amount=3174 calls=2 seconds=3960",
                                  "destination=Nahzone amount=207 calls=2 seconds=2220",
                                  "destination=Büro \"Süd\"; Zentrale amount=23 calls=1 seconds=150"}));
    EXPECT_EQ(tableRows(page, "destinations").back(),
              (std::vector<std::string>{"Gesamt", "7", "2:49:40", "DM 142,60"}));

    // The calls by the weekday and hour of their start: 3 November 2026 was a Tuesday.
    const std::vector<PageChart> hours = chartsNamed(charts, "hours");
    ASSERT_EQ(hours.size(), 1u);
    EXPECT_EQ(hours[0].figure.at("data-total"), "14260");
    ASSERT_EQ(hours[0].marks.size(), 7u * 24u);
    EXPECT_EQ(hours[0].markedAmount(), 14260);
    std::vector<std::string> called;
    for (const testing::Attributes& cell : hours[0].marks) {
        if (cell.at("data-calls") != "0") {
            called.push_back(cell.at("data-day") + "/" + cell.at("data-hour") + "=" + cell.at("data-amount"));
        }
    }
    EXPECT_EQ(called, (std::vector<std::string>{"0/23=115", "1/8=10787", "1/9=69", "1/11=23", "2/10=46",
                                                "3/18=3128", "3/20=92"}));
    const Rows hourTable = tableRows(page, "hours");
    ASSERT_EQ(hourTable.size(), 25u);
    EXPECT_EQ(hourTable[0], (std::vector<std::string>{"Beginn", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}));
    EXPECT_EQ(hourTable[9],
              (std::vector<std::string>{"8 bis 9 Uhr", "–", "107,87", "–", "–", "–", "–", "–"}));
}

// Nothing to load, nothing to run: no script, no other file, no address; every chart named for a reader
// of the screen and on paper.
TEST_F(ReportPageOfTheFixtureLog, NeedsNothingBesideItself) {
    EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"de\">\n")) << page.substr(0, 40);
    EXPECT_NE(page.find("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                        "style-src 'unsafe-inline'\">"),
              std::string::npos);
    for (const char* outside :
         {"<script", "src=", "http:", "https:", "@import", "<link", "<img", "<iframe"}) {
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    }
    for (std::size_t at = page.find("href="); at != std::string::npos; at = page.find("href=", at + 1)) {
        EXPECT_EQ(page.substr(at, 7), "href=\"#") << "a link within the page only";
    }
    EXPECT_NE(page.find("@media print"), std::string::npos);
    EXPECT_NE(page.find("@page{size:A4"), std::string::npos);
    std::size_t figures = 0;
    for (std::size_t at = page.find("<figure"); at != std::string::npos; at = page.find("<figure", at + 1)) {
        ++figures;
        const std::string figure = page.substr(at, page.find("</figure>", at) - at);
        EXPECT_NE(figure.find("<figcaption>"), std::string::npos) << figure.substr(0, 80);
        EXPECT_NE(figure.find("role=\"img\" aria-label=\""), std::string::npos) << figure.substr(0, 80);
        EXPECT_NE(figure.find("<title>"), std::string::npos) << figure.substr(0, 80);
    }
    EXPECT_EQ(figures, charts.size());
    EXPECT_EQ(figures, 3u);
}

// A log from before and after 2002: DM and EUR are charted apart, each chart with its own total, and the
// tables name both amounts side by side.
TEST(ReportPage, CurrenciesAreChartedApart) {
    const std::string page = reportPage({loggedCall({2001, 12, 31}, 10, 7200, "Mailbox", 1380),
                                         loggedCall({2002, 1, 2}, 10, 600, "Mailbox", 500, "EUR"),
                                         loggedCall({2002, 1, 3}, 10, 30, "Mailbox", 46),
                                         loggedCall({2002, 2, 1}, 10, 5, "", 12, "EUR")},
                                        "quendal.LOG", {});
    const std::vector<PageChart> charts = chartsOf(page);
    std::vector<std::string> seen;
    seen.reserve(charts.size());
    for (const PageChart& chart : charts) {
        seen.push_back(chart.figure.at("data-chart") + " " + chart.figure.at("data-currency") + " " +
                       (chart.figure.contains("data-year") ? chart.figure.at("data-year") + " " : "") +
                       std::to_string(chart.markedAmount()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"months DM 2001 1380", "months DM 2002 46",
                                              "months EUR 2002 512", "destinations DM 1426",
                                              "destinations EUR 512", "hours DM 1426", "hours EUR 512"}));
    EXPECT_EQ(
        fieldsOf(chartsNamed(charts, "months")[2], {"month", "amount", "calls"}),
        (std::vector<std::string>{"month=2002-01 amount=500 calls=1", "month=2002-02 amount=12 calls=1"}));
    const Rows months = tableRows(page, "months");
    EXPECT_EQ(months[3], (std::vector<std::string>{"Januar 2002", "2", "10:30", "EUR 5,00 + DM 0,46"}));
    EXPECT_EQ(months.back(), (std::vector<std::string>{"Gesamt", "4", "2:10:35", "DM 14,26 + EUR 5,12"}));
    EXPECT_NE(
        page.find("<tr><th scope=\"row\">(ohne Ziel)</th><td>1</td><td>0:05</td><td>EUR 0,12</td></tr>"),
        std::string::npos)
        << "the empty destination in the table of EUR";
}

// Twelve destinations: the ten that cost most, then one hatched bar for the other two.
TEST(ReportPage, TenDestinationsAndTheRest) {
    std::vector<LoggedCall> calls;
    for (int i = 1; i <= 12; ++i) {
        calls.push_back(
            loggedCall({2026, 12, 1}, 9, 60 * i, "Ziel " + std::to_string(i), std::int64_t{100} * i));
    }
    const std::string page = reportPage(calls, "quendal.LOG", {});
    const PageChart chart = chartsNamed(chartsOf(page), "destinations").at(0);
    ASSERT_EQ(chart.marks.size(), 11u);
    EXPECT_EQ(chart.marks.front().at("data-destination"), "Ziel 12");
    EXPECT_EQ(chart.marks[9].at("data-destination"), "Ziel 3");
    EXPECT_EQ(chart.marks.back().at("data-others"), "1");
    EXPECT_EQ(chart.marks.back().at("data-amount"), "300");
    EXPECT_EQ(chart.markedAmount(), 7800);
    const Rows table = tableRows(page, "destinations");
    EXPECT_EQ(table.at(11), (std::vector<std::string>{"Übrige (2 Ziele)", "2", "3:00", "DM 3,00"}));
    EXPECT_EQ(table.back(), (std::vector<std::string>{"Gesamt", "12", "1:18:00", "DM 78,00"}));
}

// Five steps of lightness up to the highest cell: a cell reaches step k when it costs more than k - 1
// fifths of the highest; a cell without calls is step 0.
TEST(ReportPage, HoursAreShadedInFiveSteps) {
    // 2 December 1996 was a Monday.
    const std::string page =
        reportPage({loggedCall({1996, 12, 2}, 0, 60, "a", 500), loggedCall({1996, 12, 2}, 1, 60, "a", 100),
                    loggedCall({1996, 12, 2}, 2, 60, "a", 101), loggedCall({1996, 12, 2}, 3, 60, "a", 400),
                    loggedCall({1996, 12, 2}, 4, 60, "a", 0)},
                   "quendal.LOG", {});
    const PageChart hours = chartsNamed(chartsOf(page), "hours").at(0);
    std::string steps;
    for (std::size_t hour = 0; hour < 6; ++hour) {
        steps += hours.marks[hour].at("class") + " ";
    }
    EXPECT_EQ(steps, "l5 l1 l2 l4 l0 l0 ");
    EXPECT_NE(page.find(">bis DM 1,00</text>"), std::string::npos);
    EXPECT_NE(page.find(">bis DM 5,00</text>"), std::string::npos);
}

// Destinations and currencies come from a file anyone may have edited: they stand as text, never as markup.
TEST(ReportPage, TextsOfTheLogAreEscaped) {
    const std::string name = "<script>alert('x')</script> & \"Söhne\"\x01";
    const std::string page =
        reportPage({loggedCall({2026, 12, 1}, 9, 60, name, 23, "<b>")}, "/home/<u>/q.LOG", {});
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    EXPECT_EQ(page.find("<u>"), std::string::npos);
    EXPECT_EQ(page.find('\x01'), std::string::npos);
    const std::string shown = "<script>alert('x')</script> & \"Söhne\" ";
    EXPECT_EQ(tableRows(page, "destinations").at(1),
              (std::vector<std::string>{shown, "1", "1:00", "<b> 0,23"}));
    const PageChart chart = chartsNamed(chartsOf(page), "destinations").at(0);
    EXPECT_EQ(chart.figure.at("data-currency"), "<b>");
    EXPECT_EQ(chart.marks.at(0).at("data-destination"), shown);
}

TEST(ReportPage, NoCallsInThePeriod) {
    const std::string page =
        reportPage({}, "quendal.LOG", {CalendarDate{2026, 12, 1}, CalendarDate{2026, 12, 31}});
    EXPECT_NE(page.find("<p>Zeitraum: 01.12.26 bis 31.12.26</p>"), std::string::npos);
    EXPECT_NE(page.find("<p>Keine Verbindungen.</p>"), std::string::npos);
    EXPECT_TRUE(chartsOf(page).empty());
}

// A log of 100,000 calls over 30 years in seven destinations: the charts are bounded (a column per month,
// eleven bars, 7 by 24 cells), so the page is the size of its table of months and destinations.
TEST(ReportPage, StaysBelowOneMegabyteForAHundredThousandCalls) {
    const std::vector<std::string> destinations = {
        "Mailbox",           "Nahzone", "Regionalzone", "Fernzone", "Müller Hamburg Fernzone B",
        "Internet-Anbieter", "Büro"};
    std::vector<LoggedCall> calls;
    for (int i = 0; i < 100000; ++i) {
        const int day = i / 10;
        calls.push_back(loggedCall(
            {1996 + day / 360, day / 30 % 12 + 1, day % 28 + 1}, i * 37 % 1440 / 60, i * 61 % 7200,
            destinations[static_cast<std::size_t>(i) % destinations.size()], std::int64_t{i % 50 + 1} * 12));
    }
    const std::string page = reportPage(calls, "quendal.LOG", {});
    EXPECT_LT(page.size(), 1000000u);
    EXPECT_EQ(chartsNamed(chartsOf(page), "months").size(), 28u);
}

} // namespace
} // namespace quendal::core

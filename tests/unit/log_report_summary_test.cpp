// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sums of the report that its text and its page both write: per month, per destination, per hour of
// the week, the leading destinations and the rest.

#include "core/log_report_summary.h"
#include "support/logged_call.h"

#include <gtest/gtest.h>

namespace quendal::core {
namespace {

using store::LoggedCall;

using testing::loggedCall;

// 2 December 1996 was a Monday, 8 December a Sunday, 1 January 2002 a Tuesday.
TEST(LogReportSummary, CallsCountInTheDayAndHourTheyBegan) {
    const ReportSummary summary = summarizeCalls({
        loggedCall({1996, 12, 2}, 0, 60, "a", 12),
        loggedCall({1996, 12, 8}, 23, 3600, "a", 500),
        loggedCall({1996, 12, 8}, 23, 30, "b", 12),
        loggedCall({2002, 1, 1}, 14, 90, "a", 6, "EUR"),
    });
    const std::uint32_t dm = summary.currencyNumber("DM");
    const std::uint32_t eur = summary.currencyNumber("EUR");
    const Tally& monday = summary.weekHours[0][0];
    EXPECT_EQ(monday.calls, 1);
    ASSERT_NE(monday.in(dm), nullptr);
    EXPECT_EQ(monday.in(dm)->amount, 12);
    const Tally& sundayNight = summary.weekHours[6][23];
    EXPECT_EQ(sundayNight.calls, 2);
    EXPECT_EQ(sundayNight.seconds, 3630);
    EXPECT_EQ(sundayNight.in(dm)->amount, 512);
    EXPECT_EQ(summary.weekHours[1][14].in(eur)->amount, 6);
    EXPECT_EQ(summary.weekHours[1][14].in(dm), nullptr);
    std::int64_t cells = 0;
    for (const auto& day : summary.weekHours) {
        for (const Tally& hour : day) {
            cells += hour.calls;
        }
    }
    EXPECT_EQ(cells, 4);
}

// Each currency keeps its own calls, time and amount, in the order in which the currencies came.
TEST(LogReportSummary, CurrenciesAreSummedApart) {
    const ReportSummary summary = summarizeCalls({
        loggedCall({2001, 12, 31}, 10, 100, "Mailbox", 1380),
        loggedCall({2002, 1, 2}, 10, 600, "Mailbox", 500, "EUR"),
        loggedCall({2002, 1, 3}, 10, 30, "Mailbox", 46),
    });
    EXPECT_EQ(summary.total.calls, 3);
    EXPECT_EQ(summary.total.seconds, 730);
    ASSERT_EQ(summary.total.currencies.size(), 2u);
    EXPECT_EQ(summary.currencyOf(summary.total.currencies[0]), "DM");
    EXPECT_EQ(summary.total.currencies[0].calls, 2);
    EXPECT_EQ(summary.total.currencies[0].seconds, 130);
    EXPECT_EQ(summary.total.currencies[0].amount, 1426);
    EXPECT_EQ(summary.total.currencies[1].amount, 500);

    ASSERT_EQ(summary.months.size(), 2u);
    EXPECT_EQ(summary.currencyOf(summary.months[1].tally.currencies[0]), "EUR");
    ASSERT_EQ(summary.destinations.size(), 2u) << "Mailbox in DM and Mailbox in EUR";
    EXPECT_EQ(summary.currencies[summary.destinations[0].currency], "DM");
    EXPECT_EQ(summary.destinations[0].amount, 1426);
    EXPECT_EQ(summary.currencies[summary.destinations[1].currency], "EUR");
}

// The ten destinations that cost most, and the rest of the same currency summed up; the other currency's
// destinations count in neither.
TEST(LogReportSummary, LeadingDestinationsAndTheRest) {
    std::vector<LoggedCall> calls;
    for (int i = 1; i <= 13; ++i) {
        calls.push_back(loggedCall({2026, 12, 1}, 9, i, "Ziel " + std::to_string(i), std::int64_t{100} * i));
    }
    calls.push_back(loggedCall({2026, 12, 1}, 9, 60, "Ziel 13", 7));
    calls.push_back(loggedCall({2026, 12, 2}, 9, 60, "Ausland", 100000, "EUR"));
    const ReportSummary summary = summarizeCalls(calls);

    const LeadingDestinations dm = leadingDestinations(summary, summary.currencyNumber("DM"), 10);
    ASSERT_EQ(dm.leading.size(), 10u);
    EXPECT_EQ(summary.nameOf(*dm.leading.front()), "Ziel 13");
    EXPECT_EQ(dm.leading.front()->amount, 1307);
    EXPECT_EQ(summary.nameOf(*dm.leading.back()), "Ziel 4");
    EXPECT_EQ(dm.otherCount, 3u);
    EXPECT_EQ(dm.others.calls, 3);
    EXPECT_EQ(dm.others.seconds, 6);
    EXPECT_EQ(dm.others.amount, 600);

    const LeadingDestinations eur = leadingDestinations(summary, summary.currencyNumber("EUR"), 10);
    ASSERT_EQ(eur.leading.size(), 1u);
    EXPECT_EQ(eur.otherCount, 0u);
    EXPECT_EQ(eur.others.calls, 0);
}

// A log that comes back to a month (the clock was set back) adds to that month's rows; a name in two
// currencies is two destinations; names of the same letters are in the order of compareText.
TEST(LogReportSummary, AMonthComeBackToAndNamesOfTheSameLetters) {
    const ReportSummary summary = summarizeCalls({
        loggedCall({1996, 12, 30}, 9, 60, "Mailbox", 100),
        loggedCall({1997, 1, 2}, 9, 60, "Mailbox", 100),
        loggedCall({1996, 12, 31}, 9, 60, "Mailbox", 100),
        loggedCall({1996, 12, 31}, 9, 60, "Mailbox", 7, "EUR"),
        loggedCall({1996, 12, 31}, 9, 60, "\xC3\xA4rger", 5),
        loggedCall({1996, 12, 31}, 9, 60, "Arger", 5),
        loggedCall({1996, 12, 31}, 9, 60, "arger", 5),
    });
    ASSERT_EQ(summary.months.size(), 2u);
    const MonthSum& december = summary.months[0];
    EXPECT_EQ(december.month, 12);
    EXPECT_EQ(december.tally.calls, 6);
    ASSERT_EQ(december.destinations.size(), 5u);
    EXPECT_EQ(summary.nameOf(december.destinations[0]), "Mailbox");
    EXPECT_EQ(december.destinations[0].calls, 2);
    EXPECT_EQ(december.destinations[0].amount, 200);
    EXPECT_EQ(summary.nameOf(december.destinations[1]), "Mailbox");
    EXPECT_EQ(summary.currencies[december.destinations[1].currency], "EUR");
    std::vector<std::string_view> sameLetters;
    for (std::size_t i = 2; i < 5; ++i) {
        sameLetters.push_back(summary.nameOf(december.destinations[i]));
    }
    EXPECT_EQ(sameLetters, (std::vector<std::string_view>{"Arger", "arger", "\xC3\xA4rger"}));
    ASSERT_EQ(summary.destinations.size(), 5u);
    EXPECT_EQ(summary.destinations[0].calls, 3);
    EXPECT_EQ(summary.destinations[0].amount, 300);
}

} // namespace
} // namespace quendal::core

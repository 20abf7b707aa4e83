// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The monthly budget ("Options", "MonthlyBudget") in the running program with the sample tariff (12 Pf
// per unit, "DM"), on the fake clock: the month's charges are the log's calls of the month and the calls
// charged since, and 80 % and 100 % are told once each per month.

#include "core/monthly_budget.h"
#include "store/log_layout.h"
#include "support/sample_tariff_fixture.h"

#include <optional>

namespace quendal::testing {
namespace {

// A connection entry as the log has it: the target padded to 21 characters, the amount to 7.
std::string logLine(std::string_view startText, std::string_view target, std::string_view currency,
                    std::string_view amount) {
    std::string line = std::string(startText) + " - 00:05:00 - " + std::string(target);
    line.resize(std::max(line.size(), std::size_t{48}), ' ');
    line += " <=" + std::string(currency) + std::string(7 - amount.size(), ' ') + " " + std::string(amount);
    return line + "\r\n";
}

std::string logOf(const std::vector<std::string>& lines) {
    std::string log = "[" + std::string(store::kLogSection) + "]\r\n";
    for (const std::string& line : lines) {
        log += line;
    }
    return log;
}

class MonthlyBudgetTest : public SampleTariffTest {
  protected:
    void configure(std::optional<std::string> budget) {
        std::string ini = "[Options]\r\n";
        if (budget) {
            ini += "MonthlyBudget=" + *budget + "\r\n";
        }
        writeFile(iniPath(), ini + "[Values]\r\nSelArea=1\r\n");
    }
    void startAt(LocalDateTime local) {
        clock.set(local);
        running();
        tick();
    }
    // A call begun now whose selection ends at once: its first unit.
    void callNow() {
        beginCall();
        endSelection();
    }
    // The next unit of the running call, at its moment.
    void nextUnit() {
        clock.advance(meter().nextUnitTime - clock.monotonicNow());
        tick();
    }
    std::vector<std::string> told() const {
        std::vector<std::string> texts;
        for (const FakeNotifier::Shown& shown : notifier.shown) {
            EXPECT_EQ(shown.tag, core::kBudgetTag);
            texts.push_back(shown.notification.summary);
        }
        return texts;
    }
};

LocalDateTime december19() {
    return encodeDate(1996, 12, 19) + encodeTime(14, 3, 0);
}

// 60 Pf this month; the calls of November, of December 1995 and those in another currency do not count.
TEST_F(MonthlyBudgetTest, CountsTheLogsCallsOfTheMonthAndTellsOnceEachAt80And100Percent) {
    writeFile(home / "quendal.LOG",
              logOf({logLine("30.11.96 23:59", "Mailbox", "DM", "5,00"),
                     logLine("01.12.96 10:00", "Mailbox", "DM", "0,36"),
                     logLine("19.12.95 10:00", "Mailbox", "DM", "5,00"),
                     "=-----------------------------------------------------------=\r\n",
                     "Summe vom 01.11.96 bis 10.12.96 (50 Einheiten)   <=DM    6,00\r\n",
                     "=============================================================\r\n",
                     logLine("10.12.96 08:00", "Euro", "EUR", "5,00"),
                     logLine("18.12.96 20:00", "Fern", "DM", "0,24")}));
    configure("100");
    startAt(december19());

    callNow(); // 72
    EXPECT_TRUE(told().empty());
    nextUnit(); // 84
    EXPECT_EQ(told(), std::vector<std::string>{"Budget für Dezember zu 80 % erreicht: DM 0,84 von DM 1,00"});
    EXPECT_FALSE(cost().Einkostenlabel.warning());
    nextUnit(); // 96
    nextUnit(); // 108
    EXPECT_EQ(told().size(), 2u);
    EXPECT_EQ(told().back(), "Budget für Dezember zu 100 % erreicht: DM 1,08 von DM 1,00");
    EXPECT_TRUE(cost().Einkostenlabel.warning());
    nextUnit();
    EXPECT_TRUE(cost().Einkostenlabel.warning()) << "for the rest of the call";
    EXPECT_FALSE(cost().RestZeitLabel.warning());
    stopCall();
    EXPECT_FALSE(cost().Einkostenlabel.warning());

    // The month stays over its budget: the next call's amount shows it, and nothing is told again.
    callNow();
    EXPECT_TRUE(cost().Einkostenlabel.warning());
    nextUnit();
    EXPECT_EQ(told().size(), 2u);
}

// The calls of this run count with the log's; a call counts in the month it began, and the new month
// begins at 0 and tells again.
TEST_F(MonthlyBudgetTest, CountsTheCallsOfThisRunAndBeginsAgainInANewMonth) {
    configure("50");
    startAt(december19());
    callNow();
    nextUnit();
    nextUnit(); // 36 Pf, 72 %
    stopCall();
    EXPECT_TRUE(told().empty());
    callNow();  // 48
    nextUnit(); // 60
    EXPECT_EQ(told(),
              (std::vector<std::string>{"Budget für Dezember zu 80 % erreicht: DM 0,48 von DM 0,50",
                                        "Budget für Dezember zu 100 % erreicht: DM 0,60 von DM 0,50"}));
    stopCall();

    // Begun in December, units on both sides of midnight: all of them December's.
    tickAt(encodeDate(1996, 12, 31) + encodeTime(23, 59, 50));
    callNow();
    nextUnit();
    nextUnit();
    nextUnit();
    ASSERT_EQ(decodeDate(clock.now()).month, 1);
    stopCall();
    EXPECT_EQ(told().size(), 2u);

    tickAt(encodeDate(1997, 1, 1) + encodeTime(9, 0, 0));
    callNow();
    nextUnit();
    nextUnit(); // 36 Pf in January
    EXPECT_EQ(told().size(), 2u);
    EXPECT_FALSE(cost().Einkostenlabel.warning());
    nextUnit(); // 48
    EXPECT_EQ(told().back(), "Budget für Januar zu 80 % erreicht: DM 0,48 von DM 0,50");
}

// What the log reaches alone was told in an earlier run.
TEST_F(MonthlyBudgetTest, ThresholdsTheLogReachesAtStartUpAreNotToldAgain) {
    writeFile(home / "quendal.LOG", logOf({logLine("02.12.96 10:00", "Mailbox", "DM", "0,85")}));
    configure("100");
    startAt(december19());
    callNow(); // 97
    EXPECT_TRUE(told().empty());
    nextUnit(); // 109
    EXPECT_EQ(told(), std::vector<std::string>{"Budget für Dezember zu 100 % erreicht: DM 1,09 von DM 1,00"});
}

// The program's own log lines are the month's calls of the next run; a reset of the totals, which writes
// only a summary to the log, takes nothing from the month.
TEST_F(MonthlyBudgetTest, ItsOwnLogCountsInTheNextRunAndAResetOfTheTotalsChangesNothing) {
    configure("50");
    startAt(december19());
    callNow();
    nextUnit();
    nextUnit(); // 36 Pf, 72 %
    stopCall();
    program().settingsDialog().ResetAllButton.click();
    ASSERT_EQ(meter().totalAmount, 0);
    callNow(); // 48
    EXPECT_EQ(told(), std::vector<std::string>{"Budget für Dezember zu 80 % erreicht: DM 0,48 von DM 0,50"});
    stopCall();
    cost().close();
    resetProgram();
    notifier.shown.clear();

    startAt(december19() + encodeTime(2, 0, 0)); // 48 Pf logged: 80 % was told before
    callNow();
    EXPECT_EQ(told(), std::vector<std::string>{"Budget für Dezember zu 100 % erreicht: DM 0,60 von DM 0,50"});
}

TEST_F(MonthlyBudgetTest, StaysSilentWithoutABudget) {
    writeFile(home / "quendal.LOG", logOf({logLine("02.12.96 10:00", "Mailbox", "DM", "9,99")}));
    struct Case {
        const char* name;
        std::optional<std::string> key;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"no key", std::nullopt, 0},
        {"0", "0", 0},
        {"empty", "", 0},
        {"negative", "-500", 0},
        {"no amount", "50,00", 1},
        {"hexadecimal", "0x1388", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.key);
        dialogs = ScriptedDialogs{};
        notifier.shown.clear();
        startAt(december19());
        callNow();
        for (int unit = 0; unit < 5; ++unit) {
            nextUnit();
        }
        EXPECT_TRUE(notifier.shown.empty());
        EXPECT_FALSE(cost().Einkostenlabel.warning());
        ASSERT_EQ(dialogs.shown().size(), c.boxes);
        if (c.boxes > 0) {
            EXPECT_EQ(dialogs.shown()[0].caption, "Achtung");
            EXPECT_NE(dialogs.shown()[0].text.find("MonthlyBudget=" + *c.key), std::string::npos);
        }
        resetProgram();
    }
}

// A library's currency text with blanks at its ends is written so into the log and read back without them;
// its calls still count.
TEST(MonthChargesInLog, ACurrencyTextWithBlanksAtItsEndsCountsItsLoggedCalls) {
    TempDir dir;
    writeFile(dir / "quendal.LOG", logOf({logLine("02.12.96 10:00", "Mailbox", " DM\t", "0,85"),
                                          logLine("03.12.96 10:00", "Mailbox", "DM", "0,12"),
                                          logLine("04.12.96 10:00", "Euro", "EUR", "5,00")}));
    for (const std::string_view currency : {"DM", " DM\t", "DM\t"}) {
        EXPECT_EQ(core::monthChargesInLog(dir / "quendal.LOG", platform::RegionalSettings::german(),
                                          {1996, 12}, currency),
                  97)
            << currency;
    }
}

} // namespace
} // namespace quendal::testing

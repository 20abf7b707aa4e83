// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sample TARIF.DLL in the running program: the tariff time in the cost window, the tariff information
// and the charge of a call, on the fake clock.

#include "support/sample_tariff_fixture.h"

namespace quendal::testing {
namespace {

// Drives the running program on a fake clock and reads the results back from its windows, dialogs
// and call meter. The constructor puts a holiday list into the home directory before a test body
// calls running(). One test starts the program at several moments and compares the cost window and
// the information dialog with texts built by tariffInfo(). The other plays a whole call in
// 0.2-second ticks and checks the sum charged.
class SampleTariffCharging : public SampleTariffTest {
  protected:
    SampleTariffCharging() {
        writeFile(home / "FEIERTAG.LST", "25.12      1. Weihnachtstag\r\n26.12      2. Weihnachtstag\r\n");
    }
};

// Durations arrive as finished text with a decimal comma, so the comparison covers the program's
// number formatting too. Line breaks are CR LF and must match exactly.
std::string tariffInfo(const char* tariffTime, const char* city, const char* regio50, const char* regio200,
                       const char* fern) {
    return std::string("Aktuelle Tarifzeit: ") + tariffTime +
           "\r\n\r\nMomentan beträgt die Dauer einer\r\nGebühreneinheit á 0,12 DM:\r\n\r\n" + city +
           " Sek. nach City\r\n" + regio50 + " Sek. nach Regio 50\r\n" + regio200 +
           " Sek. nach Regio 200\r\n" + fern + " Sek. nach Fern\r\n";
}

TEST_F(SampleTariffCharging, TheCostWindowAndTheTariffInformationShowTheTariffOfTheDay) {
    struct Case {
        const char* name;
        LocalDateTime moment;
        bool holidays;
        const char* tariffTime;
        std::string info;
    };
    // The two rows for 25 December at 14:03 differ only in the holiday switch: with it off, that
    // Wednesday gets the same values as the Thursday row.
    const Case cases[] = {
        {"Thursday", encodeDate(1996, 12, 19) + encodeTime(14, 3, 0), true, "Nachmittag",
         tariffInfo("Nachmittag", "90,00", "30,00", "14,00", "13,50")},
        {"Saturday", encodeDate(1996, 12, 21) + encodeTime(14, 3, 0), true, "Freizeit",
         tariffInfo("Freizeit", "150,00", "45,00", "22,50", "21,50")},
        {"holiday", encodeDate(1996, 12, 25) + encodeTime(14, 3, 0), true, "Freizeit",
         tariffInfo("Freizeit", "150,00", "45,00", "36,00", "36,00")},
        {"holiday, holidays off", encodeDate(1996, 12, 25) + encodeTime(14, 3, 0), false, "Nachmittag",
         tariffInfo("Nachmittag", "90,00", "30,00", "14,00", "13,50")},
        {"holiday night", encodeDate(1996, 12, 26) + encodeTime(21, 0, 0), true, "Mondschein",
         tariffInfo("Mondschein", "240,00", "60,00", "36,00", "36,00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock.set(c.moment);
        core::Program& p = running();
        // Replaced after running() and before the click, so the size check below counts only
        // dialogs from this point on.
        dialogs = ScriptedDialogs{};
        p.settingsDialog().FeierTagCheck.setChecked(c.holidays);
        tick();
        EXPECT_EQ(p.costWindow().Tariflabel.text(), c.tariffTime);

        p.costWindow().mTarifinfo.click();
        // An assertion that ends the test, because the next lines index the first dialog.
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, c.info);
        EXPECT_EQ(dialogs.shown()[0].caption, "Tarifinformation");
        EXPECT_EQ(dialogs.shown()[0].icon, platform::DialogIcon::Information);
        EXPECT_EQ(dialogs.shown()[0].buttons, platform::DialogButtons::Ok);

        p.tariffDayAndTime().showTariffArea();
        EXPECT_EQ(p.costWindow().ZonenLabel.text(), "City");
        resetProgram();
    }
}

// A ten-minute call to the Fern area on a weekday morning in January 1996: 11.5-second units, one at the
// start and one each time a unit runs out, 53 units at 12 Pf.
TEST_F(SampleTariffCharging, ATenMinuteFernCallInTheMorningOfJanuary1996Costs636Pfennig) {
    const LocalDateTime start = encodeDate(1996, 1, 2) + encodeTime(9, 0, 0);
    clock.set(start);
    running();
    tick();
    beginCall();
    program().selectionWindow().Tarifbereichbox.selectByUser(kFern);
    for (int tenth = 2; tenth <= 50; tenth += 2) {
        tickAt(start + seconds(tenth / 10.0));
    }
    endSelection();
    // Counting in whole tenths keeps rounding errors from adding up. The last tick falls at 600.0
    // s: 600 / 11.5 is 52.17, so 52 units have run out, the last at 598.0 s, and the next would
    // end at 609.5 s.
    for (int tenth = 52; tenth <= 6000; tenth += 2) {
        tickAt(start + seconds(tenth / 10.0));
    }
    stopCall();
    EXPECT_EQ(meter().currentAmount, 636);
    EXPECT_EQ(meter().totalAmount, 636);
    EXPECT_EQ(cost().Tariflabel.text(), "Vormittag");
}

} // namespace
} // namespace quendal::testing

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/application.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

#include <gtest/gtest.h>

namespace quendal::ui {
namespace {

// Sets up the windows without starting the program, so each test chooses the list selections and
// the meter's state itself and then calls one display method directly.
class SelectionDisplay : public ::testing::Test {
  protected:
    SelectionDisplay() {
        // The order of adding fixes the area indexes used as meter.zoneIndex: City 0, Region 50 1,
        // Fern 2.
        for (const char* area : {"City", "Region 50", "Fern"}) {
            settings.NewZoneBox.addItem(area);
        }
        // The list sorts its entries, so "Büro" gets index 0 and "Mutter" index 1, whatever the
        // order given here.
        settings.NrListBox.setItems({"Mutter", "Büro"});
        // The copies the start of a connection makes.
        selection.NrListBox.setItems(settings.NrListBox.items());
        // Must follow the filling of the settings' lists, whose texts it takes over.
        selection.Tarifbereichbox.setItems(settings.NewZoneBox.items());
    }

    // Declared first because the windows below take it in their constructors; members are built in
    // this order and destroyed in reverse.
    Application application;
    CostWindow cost{application};
    SettingsDialog settings{application};
    SelectionWindow selection{application};
    MeterState meter;
};

TEST_F(SelectionDisplay, APhoneBookEntryNamesItselfAndItsArea) {
    selection.NrListBox.setItemIndex(1); // "Mutter", after "Büro"
    meter.zoneIndex = 2;
    selection.describeDestination(meter, settings);
    // The text keeps a leading blank, which is also the blank after the colon in the caption.
    EXPECT_EQ(meter.targetText, " Mutter");
    EXPECT_EQ(selection.caption(), "Verbindungziel: Mutter - Fern");
}

TEST_F(SelectionDisplay, ATariffAreaNamesItselfAfterTwoBlanks) {
    selection.Tarifbereichbox.setItemIndex(0);
    meter.zoneIndex = 2; // the area of an earlier choice does not count here
    selection.describeDestination(meter, settings);
    EXPECT_EQ(meter.targetText, " City");
    // An area has one blank more than an entry here, and no " - " part follows.
    EXPECT_EQ(selection.caption(), "Verbindungziel:  City");
}

TEST_F(SelectionDisplay, TheEntryIsTheOneSelectedHereWhenThePhoneBookChangedMeanwhile) {
    selection.NrListBox.setItemIndex(1);
    settings.NrListBox.addItem("Anna"); // sorts before both entries of the copy
    // The dialog now holds "Anna" and "Büro", so index 1 there is "Büro". Only the selection
    // window's own list still gives "Mutter" for it.
    settings.NrListBox.removeItem(settings.NrListBox.count() - 1);
    meter.zoneIndex = 0;
    selection.describeDestination(meter, settings);
    EXPECT_EQ(meter.targetText, " Mutter");
}

TEST_F(SelectionDisplay, AnAreaTheListDoesNotHoldIsTheNearestListed) {
    selection.NrListBox.setItemIndex(0);
    // The last index is 2, so 7 is brought down to Fern.
    meter.zoneIndex = 7;
    selection.describeDestination(meter, settings);
    EXPECT_EQ(selection.caption(), "Verbindungziel: Büro - Fern");

    selection.NrListBox.setItemIndex(-1);
    // With nothing selected in either list, -1 is raised to the first area. zoneIndex is still 7
    // and would have given Fern, so it plays no part here.
    selection.Tarifbereichbox.setItemIndex(-1);
    selection.describeDestination(meter, settings);
    EXPECT_EQ(meter.targetText, " City");

    // With no area left there is no nearest one either, and the name stays empty after its blanks.
    settings.NewZoneBox.clear();
    selection.describeDestination(meter, settings);
    EXPECT_EQ(meter.targetText, " ");
    EXPECT_EQ(selection.caption(), "Verbindungziel:  ");
}

TEST_F(SelectionDisplay, CountdownFillsTheBarAndCountsWholeSecondsUp) {
    struct Case {
        int tenths; // the selection's length, the gauge's maximum
        int millisecondsLeft;
        int shownSecond;
        int progress;
        const char* caption;
        int shownAfter;
    };
    // In the first row 2660 of 5000 ms have passed: 26.6 tenths, rounded to 27. The 2 whole
    // seconds left are remembered, and the caption shows one more, 3. A half tenth rounds up, as
    // 50 ms passed give 1.
    const Case cases[] = {
        {50, 2340, 0, 27, "&OK in 3 Sek.", 2},
        {50, 4950, 0, 1, "&OK in 5 Sek.", 4},
        {50, 50, 1, 50, "&OK in 1 Sek.", 0},
        {50, 2500, 2, 25, "earlier", 2},       // the same whole second: the caption stays
        {10, 800, 0, 2, "earlier", 0},         // never rewritten within the last second
        {50, -300, 3, 50, "&OK in 1 Sek.", 0}, // a deadline already passed is no time left
    };
    // The time is handed to showCountdown, so a fixed moment does and the result does not depend
    // on the clock.
    const Moment now = Moment{} + encodeTime(14, 3, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.millisecondsLeft);
        selection.TimeLeftGauge.setMaximum(c.tenths);
        selection.TimeLeftGauge.setProgress(0);
        // A marker text: if it is still there afterwards, the caption was not rewritten. It is set
        // again for each row because the window is shared by them.
        selection.OKButton.setCaption("earlier");
        meter.waitForTime = static_cast<std::int16_t>(c.tenths);
        meter.shownCountdownSecond = static_cast<std::int16_t>(c.shownSecond);
        // A negative value puts the deadline before now.
        meter.selectionDeadline = now + std::chrono::milliseconds(c.millisecondsLeft);
        selection.showCountdown(meter, now);
        EXPECT_EQ(selection.TimeLeftGauge.progress(), c.progress);
        EXPECT_EQ(selection.OKButton.caption(), c.caption);
        EXPECT_EQ(meter.shownCountdownSecond, c.shownAfter);
    }
}

TEST_F(SelectionDisplay, WaitForTimeReadsInSecondsWithOneDecimal) {
    struct Case {
        std::int16_t tenths;
        const char* text;
    };
    // The values include both ends of the range, 1 and 99; below ten tenths a zero stands before
    // the comma, as in "0,5".
    for (const Case& c :
         {Case{50, "5,0"}, Case{5, "0,5"}, Case{99, "9,9"}, Case{1, "0,1"}, Case{10, "1,0"}}) {
        meter.waitForTime = c.tenths;
        settings.showWaitForTime(meter);
        EXPECT_EQ(settings.WaitForTimeLabel.text(), c.text);
    }
}

} // namespace
} // namespace quendal::ui

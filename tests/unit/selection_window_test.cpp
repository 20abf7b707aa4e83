// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The destination selection window as the program wires it: what the start of a call shows and selects,
// the choice of an entry or an area, OK by double click, Cancel, the countdown on the tick, and the two
// step buttons of its length. The fake library lists "Zone 1" (90 s units) and "Zone 2", 12 Pf a unit.

#include "support/program_fixture.h"

#include <algorithm>
#include <filesystem>

namespace quendal::testing {
namespace {

class SelectionWindowTest : public ProgramTest {
  protected:
    // Started on COM1 with the settings given after the port, the cost window shown.
    core::Program& startedWith(const std::string& ini = "") {
        writeFile(iniPath(), "[Options]\r\nCOM-Port=1\r\n" + ini);
        return startShown();
    }
    void startCall() { program().costWindow().StartStopButton.click(); }
    void tickAfter(double seconds) {
        clock.advanceSeconds(seconds);
        program().costWindow().Timer.fire();
    }
    ui::SelectionWindow& selection() { return program().selectionWindow(); }
    ui::CostWindow& cost() { return program().costWindow(); }
    MeterState& meter() { return program().meter(); }
    int entryIndex(const std::string& text) {
        const std::vector<std::string>& items = selection().NrListBox.items();
        return static_cast<int>(std::find(items.begin(), items.end(), text) - items.begin());
    }
};

// The selection window shows the phone book of the settings dialog at each call's start without a copy
// of its texts.
TEST_F(SelectionWindowTest, ShowsThePhoneBookOfTheSettingsWithoutACopy) {
    startedWith("[Fonebook]\r\nMutter=1\r\nBüro=2\r\n");
    startCall();
    EXPECT_EQ(selection().NrListBox.items(), (std::vector<std::string>{"Büro", "Mutter"}));
    EXPECT_EQ(selection().NrListBox.sharedItems(), program().settingsDialog().NrListBox.sharedItems());
}

// The first call after installation: the first area is selected, the caption has two blanks after the
// colon, the OK button counts down from five seconds, and charging begins at the first tick more than
// 5.0 seconds after the start.
TEST_F(SelectionWindowTest, FirstCallSelectsTheFirstAreaAndCountsDownFromFiveSeconds) {
    startedWith("[Fonebook]\r\nMutter=1\r\n");
    startCall();
    ASSERT_TRUE(selection().visible());
    EXPECT_EQ(selection().Tarifbereichbox.itemIndex(), 0);
    EXPECT_EQ(selection().NrListBox.itemIndex(), -1);
    EXPECT_EQ(selection().caption(), "Verbindungziel:  Zone 1");
    EXPECT_EQ(meter().targetText, " Zone 1");
    EXPECT_EQ(cost().Targetlabel.text(), "Zone 1");
    EXPECT_TRUE(cost().Targetlabel.enabled());
    EXPECT_TRUE(cost().Label3.enabled());
    EXPECT_FALSE(cost().StartStopButton.enabled());
    EXPECT_FALSE(cost().PopupMenu.autoPopup());

    tickAfter(0.2);
    EXPECT_EQ(selection().OKButton.caption(), "&OK in 5 Sek.");
    EXPECT_EQ(selection().TimeLeftGauge.maximum(), 50);
    EXPECT_EQ(selection().TimeLeftGauge.progress(), 2);
    tickAfter(2.46); // 2.34 seconds left
    EXPECT_EQ(selection().TimeLeftGauge.progress(), 27);
    EXPECT_EQ(selection().OKButton.caption(), "&OK in 3 Sek.");
    tickAfter(2.3); // 4.96 seconds after the start
    EXPECT_TRUE(meter().selectionPending);
    EXPECT_EQ(selection().OKButton.caption(), "&OK in 1 Sek.");
    EXPECT_EQ(meter().currentAmount, 0);

    tickAfter(0.2);
    EXPECT_FALSE(selection().visible());
    EXPECT_FALSE(meter().selectionPending);
    EXPECT_EQ(meter().currentAmount, 12);
    EXPECT_EQ(meter().selNo, -1);
    EXPECT_EQ(meter().selArea, 0);
    EXPECT_TRUE(cost().StartStopButton.enabled());
    EXPECT_EQ(cost().StartStopButton.caption(), "S&toppen");

    // After the stop the cost window names no destination, greyed, and "Restzeit:" is greyed too.
    cost().StartStopButton.click();
    EXPECT_EQ(cost().Targetlabel.text(), "keine Verbindg.");
    EXPECT_FALSE(cost().Targetlabel.enabled());
    EXPECT_FALSE(cost().Label3.enabled());
}

// A click on an entry takes the entry's stored area (bounded to 0..15, then to the listed areas), names
// the entry and the area, and clears the area list; a click on an area clears the entry list again.
TEST_F(SelectionWindowTest, AnEntryBringsItsStoredAreaAndAnAreaTakesOverAgain) {
    struct Case {
        const char* entry;
        std::int16_t zoneIndex;
        const char* caption;
    };
    const Case cases[] = {
        {"Mutter", 1, "Verbindungziel: Mutter - Zone 2"},
        {"Büro", 0, "Verbindungziel: Büro - Zone 1"},
        {"Fernamt", 1, "Verbindungziel: Fernamt - Zone 2"}, // stored 40: 15, then the last listed area
        {"Keller", 0, "Verbindungziel: Keller - Zone 1"},   // stored -3: 0
    };
    startedWith("[Fonebook]\r\nMutter=1\r\nBüro=0\r\nFernamt=40\r\nKeller=-3\r\n");
    startCall();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        selection().NrListBox.selectByUser(entryIndex(c.entry));
        EXPECT_EQ(meter().zoneIndex, c.zoneIndex);
        EXPECT_EQ(selection().caption(), c.caption);
        EXPECT_EQ(meter().targetText, std::string(" ") + c.entry);
        EXPECT_EQ(cost().Targetlabel.text(), c.entry);
        EXPECT_EQ(cost().ZonenLabel.text(), c.zoneIndex == 0 ? "Zone 1" : "Zone 2");
        EXPECT_EQ(selection().Tarifbereichbox.itemIndex(), -1);
    }

    selection().Tarifbereichbox.selectByUser(1);
    EXPECT_EQ(meter().zoneIndex, 1);
    EXPECT_EQ(selection().NrListBox.itemIndex(), -1);
    EXPECT_EQ(selection().caption(), "Verbindungziel:  Zone 2");
    EXPECT_EQ(cost().Targetlabel.text(), "Zone 2");
    EXPECT_EQ(cost().ZonenLabel.text(), "Zone 2");
}

// A double click chooses the item and begins the charging at once, with the chosen area.
TEST_F(SelectionWindowTest, DoubleClickChoosesAndBeginsTheCharging) {
    startedWith("[Fonebook]\r\nMutter=1\r\n");
    for (const bool inPhoneBook : {true, false}) {
        SCOPED_TRACE(inPhoneBook ? "phone book" : "areas");
        startCall();
        ui::ListBox& list = inPhoneBook ? selection().NrListBox : selection().Tarifbereichbox;
        list.selectByUser(inPhoneBook ? 0 : 1);
        list.doubleClickByUser();
        EXPECT_FALSE(selection().visible());
        EXPECT_TRUE(meter().online);
        EXPECT_FALSE(meter().selectionPending);
        EXPECT_EQ(meter().zoneIndex, 1);
        EXPECT_EQ(meter().currentAmount, 12);
        EXPECT_EQ(cost().StartStopButton.caption(), "S&toppen");
        cost().StartStopButton.click();
    }
}

// Cancel drops the call: no unit, no log line, the extremes and totals as they were, and the next call
// selects again what was selected when Cancel was pressed.
TEST_F(SelectionWindowTest, CancelDropsTheCallAndTheNextCallSelectsTheSameChoice) {
    startedWith("[Values]\r\nCurrent=138\r\nTotal=1390\r\nLongest=00:01:00\r\n"
                "[Fonebook]\r\nMutter=1\r\nBüro=0\r\n");
    const std::string iniBefore = readFile(iniPath());
    startCall();
    selection().NrListBox.selectByUser(entryIndex("Mutter"));
    tickAfter(0.2);
    selection().Cancelbutton.click();

    EXPECT_FALSE(meter().online);
    EXPECT_FALSE(selection().visible());
    EXPECT_EQ(meter().currentAmount, 138);
    EXPECT_EQ(meter().totalAmount, 1390);
    EXPECT_EQ(meter().longestDuration, encodeTime(0, 1, 0));
    EXPECT_FALSE(std::filesystem::exists(home / "quendal.LOG"));
    EXPECT_EQ(readFile(iniPath()), iniBefore);
    EXPECT_EQ(cost().Targetlabel.text(), "keine Verbindg.");
    EXPECT_TRUE(cost().StartStopButton.enabled());
    EXPECT_EQ(cost().StartStopButton.caption(), "S&tarten");
    EXPECT_EQ(meter().selNo, entryIndex("Mutter"));
    EXPECT_EQ(meter().selArea, -1);

    startCall();
    EXPECT_EQ(selection().NrListBox.itemIndex(), entryIndex("Mutter"));
    EXPECT_EQ(selection().Tarifbereichbox.itemIndex(), -1);
    EXPECT_EQ(selection().caption(), "Verbindungziel: Mutter - Zone 2");
    EXPECT_FALSE(meter().selectionCancelled);
}

// The show step selects the last choice again, and the call is charged to what it shows.
TEST_F(SelectionWindowTest, TheLastChoiceIsSelectedAgainAndTheCallIsChargedToIt) {
    struct Case {
        int selNo;
        int selArea;
        int entrySelected;
        int areaSelected;
        const char* caption;
    };
    // The phone book holds Büro (0, area 0) and Mutter (1, area 1).
    const Case cases[] = {
        {-1, -1, -1, 0, "Verbindungziel:  Zone 1"},
        {1, 0, 1, -1, "Verbindungziel: Mutter - Zone 2"},
        {2, 1, -1, 0, "Verbindungziel:  Zone 1"}, // beyond the phone book: the first area, not "SelArea"
        {-1, 1, -1, 1, "Verbindungziel:  Zone 2"},
        {-1, 7, -1, 1, "Verbindungziel:  Zone 2"}, // an area the library does not list: the nearest one
        {-4, 1, -1, 1, "Verbindungziel:  Zone 2"}, // a negative entry number is none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("SelNo=" + std::to_string(c.selNo) + " SelArea=" + std::to_string(c.selArea));
        resetProgram();
        startedWith("[Values]\r\nSelNo=" + std::to_string(c.selNo) +
                    "\r\nSelArea=" + std::to_string(c.selArea) + "\r\n[Fonebook]\r\nMutter=1\r\nBüro=0\r\n");
        startCall();
        EXPECT_EQ(selection().NrListBox.itemIndex(), c.entrySelected);
        EXPECT_EQ(selection().Tarifbereichbox.itemIndex(), c.areaSelected);
        EXPECT_EQ(selection().caption(), c.caption);
        const bool secondZone = std::string(c.caption).ends_with("Zone 2");
        EXPECT_EQ(meter().zoneIndex, secondZone ? 1 : 0);
        EXPECT_EQ(cost().ZonenLabel.text(), secondZone ? "Zone 2" : "Zone 1");
    }
}

// The phone book edited while the program runs. The last call went to "Müller Hamburg" (Fern, entry 1);
// an entry added that sorts before it moves it, and the next call shows it, is charged to Fern and logged
// under its name. The entry keeps following through a change of its area and the deletion of an entry
// before it; once it is deleted itself the first area is shown and charged. An entry added while the
// window is open does not move the choice the window makes.
TEST_F(SelectionWindowTest, TheChosenEntryFollowsThePhoneBookAndTheCallIsChargedToWhatIsShown) {
    fakeTariff().areas = {"City", "Regio 50", "Regio 200", "Fern"};
    fakeTariff().durations = {9000, 6000, 3000, 2150};
    core::Program& p = startedWith("[Values]\r\nSelNo=1\r\nSelArea=-1\r\n"
                                   "[Fonebook]\r\nArzt=0\r\nMüller Hamburg=3\r\n");
    ui::SettingsDialog& s = p.settingsDialog();
    const auto add = [&](const std::string& text, int area) {
        s.NewNrEdit.setText(text);
        s.NewZoneBox.chooseByUser(area);
        s.AddNrButton.click();
    };
    const auto selectInPhoneBook = [&](const std::string& text) {
        const std::vector<std::string>& items = s.NrListBox.items();
        s.NrListBox.selectByUser(
            static_cast<int>(std::find(items.begin(), items.end(), text) - items.begin()));
    };
    ASSERT_EQ(meter().zoneIndex, 3);

    add("Größer Ärger Überall", 1);
    EXPECT_EQ(meter().selNo, 2);
    startCall();
    EXPECT_EQ(selection().NrListBox.itemIndex(), entryIndex("Müller Hamburg"));
    EXPECT_EQ(selection().caption(), "Verbindungziel: Müller Hamburg - Fern");
    tickAfter(5.2); // the countdown ran out: the first unit
    ASSERT_FALSE(meter().selectionPending);
    EXPECT_EQ(meter().zoneIndex, 3);
    EXPECT_EQ(cost().ZonenLabel.text(), "Fern");
    tickAfter(20); // 25.2 s: the second unit of 21.5 s (Regio 50 would charge its second at 60 s)
    EXPECT_EQ(meter().currentAmount, 24);
    cost().StartStopButton.click();
    EXPECT_NE(readFile(home / "quendal.LOG").find(" - Müller Hamburg       <=DM    0,24\r\n"),
              std::string::npos)
        << readFile(home / "quendal.LOG");
    EXPECT_EQ(meter().selNo, 2);

    selectInPhoneBook("Müller Hamburg");
    s.NewZoneBox.chooseByUser(2);
    s.EditNrButton.click();
    selectInPhoneBook("Arzt");
    s.DelNrButton.click(); // answered Yes
    EXPECT_EQ(meter().selNo, 1);
    startCall();
    EXPECT_EQ(selection().caption(), "Verbindungziel: Müller Hamburg - Regio 200");
    EXPECT_EQ(meter().zoneIndex, 2);
    EXPECT_EQ(cost().ZonenLabel.text(), "Regio 200");
    selection().OKButton.click();
    cost().StartStopButton.click();

    selectInPhoneBook("Müller Hamburg");
    s.DelNrButton.click();
    EXPECT_EQ(meter().selNo, -1);
    startCall();
    EXPECT_EQ(selection().NrListBox.itemIndex(), -1);
    EXPECT_EQ(selection().caption(), "Verbindungziel:  City");
    EXPECT_EQ(meter().zoneIndex, 0);
    EXPECT_EQ(cost().ZonenLabel.text(), "City");

    selection().NrListBox.selectByUser(entryIndex("Größer Ärger Überall"));
    add("Anna", 0); // sorts before it, in the dialog's list only
    selection().OKButton.click();
    EXPECT_EQ(meter().selNo, 1);
    cost().StartStopButton.click();
    startCall();
    EXPECT_EQ(selection().caption(), "Verbindungziel: Größer Ärger Überall - Regio 50");
}

// With a selection of one tenth of a second the window closes at the first tick after the start.
TEST_F(SelectionWindowTest, ATenthOfASecondEndsTheSelectionAtTheFirstTick) {
    startedWith("WaitForTime=1\r\n");
    startCall();
    ASSERT_TRUE(selection().visible());
    EXPECT_EQ(selection().TimeLeftGauge.maximum(), 1);
    tickAfter(0.2);
    EXPECT_FALSE(selection().visible());
    EXPECT_EQ(meter().currentAmount, 12);
}

// The step buttons change the length by a tenth within 0,1 to 9,9 seconds; the selection under way keeps
// its deadline, the next one takes the new length.
TEST_F(SelectionWindowTest, StepButtonsStayWithinATenthAndNineSecondsNine) {
    struct Case {
        const char* stored;
        bool more;
        std::int16_t waitForTime;
        const char* shown;
    };
    const Case cases[] = {
        {"99", true, 99, "9,9"},
        {"1", false, 1, "0,1"},
        {"50", true, 51, "5,1"},
        {"50", false, 49, "4,9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.more ? " more" : " less"));
        resetProgram();
        core::Program& p = startedWith(std::string("WaitForTime=") + c.stored + "\r\n");
        ui::SettingsDialog& settings = p.settingsDialog();
        (c.more ? settings.WaitMoreButton : settings.Waitlessbutton).click();
        EXPECT_EQ(meter().waitForTime, c.waitForTime);
        EXPECT_EQ(settings.WaitForTimeLabel.text(), c.shown);
    }

    startCall();
    const Moment deadline = meter().selectionDeadline;
    program().settingsDialog().WaitMoreButton.click();
    EXPECT_EQ(meter().selectionDeadline, deadline);
    EXPECT_EQ(selection().TimeLeftGauge.maximum(), 49);
    selection().OKButton.click();
    cost().StartStopButton.click();
    startCall();
    EXPECT_EQ(selection().TimeLeftGauge.maximum(), 50);
}

} // namespace
} // namespace quendal::testing

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog as the program wires it: the help of each page, the reset of the extremes, the
// length of the selection, its close, and what a call running behind the open dialog does to it.

#include "support/charging_fixture.h"
#include "ui/controls/find_control.h"

namespace quendal::testing {
namespace {

using platform::DialogAnswer;
using platform::DialogButtons;
using platform::DialogIcon;

// The stored extremes and total: 2,76 DM, 1:02:03 and 13,80 DM.
constexpr const char* kStoredValues = "[Values]\r\nTotal=1380\r\nMostExp=276\r\nLongest=01:02:03\r\n";

class SettingsDialogTest : public ChargingTest {
  protected:
    core::Program& startedWith(const std::string& ini) {
        if (!ini.empty()) {
            writeFile(iniPath(), ini);
        }
        return startShown();
    }
    ui::SettingsDialog& settings() { return program().settingsDialog(); }
    // As the user opens it: the cost window's menu entry "E&igenschaften".
    void openDialog() { cost().mEigenschaften.click(); }

    // A call begun with the Start button whose selection has run out: it is being charged.
    void chargedCallByHand() {
        cost().StartStopButton.click();
        clock.advanceSeconds(5.1);
        tick();
        ASSERT_TRUE(meter().online);
        ASSERT_FALSE(meter().selectionPending);
    }

    // The controls that only work while no call runs, enabled or not.
    std::vector<bool> offlineControls() {
        ui::SettingsDialog& s = settings();
        return {s.ComSelectBox.enabled(), s.CarrierDetectAuto.enabled(), s.ResetAllButton.enabled(),
                s.LogEditButton.enabled(), s.ResetExtremButton.enabled()};
    }
};

// Every button of the dialog and every control whose change has an owner is wired; HideIfPossible and
// CarrierDetectAuto are only read, by the tick.
TEST_F(SettingsDialogTest, EveryControlWithAnOwnerIsWired) {
    startedWith("");
    ui::SettingsDialog& s = settings();
    for (ui::Control* control : ui::allControls(s)) {
        if (const auto* button = dynamic_cast<const ui::Button*>(control)) {
            EXPECT_TRUE(button->onClick) << button->name();
        }
    }
    std::vector<const ui::CheckBox*> boxes(s.displayCheckBoxes.begin(), s.displayCheckBoxes.end());
    boxes.insert(boxes.end(), {&s.AlwaysOnTop, &s.WAVonImpuls, &s.FeierTagCheck});
    for (const ui::CheckBox* box : boxes) {
        EXPECT_TRUE(box->onClick) << box->name();
    }
    EXPECT_TRUE(s.ComSelectBox.onClick);
    EXPECT_TRUE(s.NrListBox.onClick);
    EXPECT_TRUE(s.NewNrEdit.onChange);
    EXPECT_TRUE(s.NewZoneBox.onChange);
}

TEST_F(SettingsDialogTest, F1AndHilfeOpenTheTopicOfTheOpenPage) {
    startedWith("");
    openDialog();
    const struct {
        int page;
        const char* topic;
    } cases[] = {
        {ui::SettingsDialog::kViewPage, "Hlp_Ansicht"},
        {ui::SettingsDialog::kChargesPage, "Hlp_Gebxhren"},
        {ui::SettingsDialog::kPhoneBookPage, "Hlp_Telefonv"},
        {ui::SettingsDialog::kOptionsPage, "Hlp_Optionen"},
        {ui::SettingsDialog::kInfoPage, "Hlp_Info"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        help.requests.clear();
        settings().Register.setPageIndex(c.page); // the user's tab
        settings().keyReleased(113);              // F2: passed on, no help
        settings().keyReleased(ui::kKeyF1);
        settings().HelpButton.click();
        const FakeHelp::Request request{home / "quendal.HLP", c.topic};
        EXPECT_EQ(help.requests, (std::vector<FakeHelp::Request>{request, request}));
    }
    EXPECT_TRUE(settings().visible());
}

TEST_F(SettingsDialogTest, UncheckingTheRemainingTimeBoxRemovesItsPanelAtOnce) {
    startedWith("");
    openDialog();
    ui::CostWindow& window = cost();
    ASSERT_TRUE(window.Panel4.visible());
    const int height = window.height();
    const int statusTop = window.Panel5.top();

    settings().AnzCheckBox4.setChecked(false);
    EXPECT_FALSE(window.Panel4.visible());
    EXPECT_EQ(window.Panel5.top(), statusTop - window.Panel4.height()); // the rows below close up
    EXPECT_EQ(window.height(), height - window.Panel4.height());
    EXPECT_TRUE(settings().visible());
}

TEST_F(SettingsDialogTest, ResettingTheExtremesAsksAndOnYesZeroesBothUntilTheNextChargedCall) {
    for (const DialogAnswer answer : {DialogAnswer::No, DialogAnswer::Yes}) {
        const bool yes = answer == DialogAnswer::Yes;
        SCOPED_TRACE(yes ? "Yes" : "No");
        startedWith(kStoredValues);
        settings().ComSelectBox.setItemIndex(0);
        openDialog();
        ui::SettingsDialog& s = settings();
        ASSERT_TRUE(s.ResetExtremButton.enabled());
        dialogs.queueAnswer(answer);

        s.ResetExtremButton.click();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        const ScriptedDialogs::Shown& box = dialogs.shown().front();
        EXPECT_EQ(box.text, "Möchten Sie die Extremwerte wirklich zurücksetzen?");
        EXPECT_EQ(box.caption, "Frage");
        EXPECT_EQ(box.icon, DialogIcon::Question);
        EXPECT_EQ(box.buttons, DialogButtons::YesNo);
        EXPECT_EQ(s.MostExpDisplay.text(), yes ? "0,00 DM" : "2,76 DM");
        EXPECT_EQ(s.LongestDisplay.text(), yes ? "0:00" : "1:02:03");
        EXPECT_EQ(meter().mostExpensive, yes ? 0 : 276);
        EXPECT_EQ(s.ResetExtremButton.enabled(), !yes);
        // The totals are the other reset's.
        EXPECT_EQ(meter().totalAmount, 1380);
        EXPECT_EQ(s.GesamtkostDisplay.text(), "13,80 DM");
        EXPECT_TRUE(s.ResetAllButton.enabled());

        if (yes) {
            // A call dropped in its selection charges nothing: the button stays greyed.
            s.OKButton.click();
            cost().StartStopButton.click();
            program().selectionWindow().Cancelbutton.click();
            EXPECT_FALSE(s.ResetExtremButton.enabled());
            chargedCallByHand();
            cost().StartStopButton.click();
            EXPECT_TRUE(s.ResetExtremButton.enabled());
            EXPECT_EQ(s.MostExpDisplay.text(), "0,12 DM");
        }
        resetProgram();
        dialogs = ScriptedDialogs{};
    }
}

TEST_F(SettingsDialogTest, StepButtonsChangeTheSelectionLengthByATenthWithinItsBounds) {
    const struct {
        int stored;
        bool more;
        int expected;
        const char* shown;
    } cases[] = {
        {50, true, 51, "5,1"}, {50, false, 49, "4,9"}, {98, true, 99, "9,9"},
        {99, true, 99, "9,9"}, {2, false, 1, "0,1"},   {1, false, 1, "0,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.more ? " more" : " less"));
        startedWith("[Options]\r\nWaitForTime=" + std::to_string(c.stored) + "\r\n");
        ui::Button& button = c.more ? settings().WaitMoreButton : settings().Waitlessbutton;
        button.click();
        EXPECT_EQ(meter().waitForTime, c.expected);
        EXPECT_EQ(settings().WaitForTimeLabel.text(), c.shown);
        resetProgram();
    }
}

// The deadline of a selection already pending stays; the next connection takes the new length.
TEST_F(SettingsDialogTest, ANewSelectionLengthAppliesToTheNextConnection) {
    startedWith("[Options]\r\nCOM-Port=1\r\n");
    cost().StartStopButton.click();
    const Moment deadline = meter().selectionDeadline;
    settings().WaitMoreButton.click();
    EXPECT_EQ(meter().selectionDeadline, deadline);
    program().selectionWindow().Cancelbutton.click();

    const Moment start = clock.monotonicNow();
    cost().StartStopButton.click();
    EXPECT_EQ(meter().selectionDeadline - start, std::chrono::milliseconds(5100));
}

// The system menu's Close hides the dialog like "OK": the cost window's controls come back, the choices
// stay in the controls, and nothing is written before the program closes.
TEST_F(SettingsDialogTest, ClosingThroughTheSystemMenuActsAsOk) {
    for (const bool systemMenu : {false, true}) {
        SCOPED_TRACE(systemMenu ? "system menu" : "OK");
        startedWith("[Options]\r\nCOM-Port=1\r\n");
        std::filesystem::remove(iniPath());
        openDialog();
        settings().AnzCheckBox0.setChecked(true);
        settings().CDDelay.setText("7");
        EXPECT_FALSE(cost().StartStopButton.enabled());

        if (systemMenu) {
            settings().close();
        } else {
            settings().OKButton.click();
        }
        EXPECT_FALSE(settings().visible());
        EXPECT_TRUE(program().application().running());
        EXPECT_TRUE(cost().PopupMenu.autoPopup());
        EXPECT_TRUE(cost().StartStopButton.enabled());
        EXPECT_TRUE(settings().AnzCheckBox0.checked());
        EXPECT_EQ(settings().CDDelay.text(), "7");
        EXPECT_FALSE(std::filesystem::exists(iniPath()));

        openDialog(); // and it opens again
        EXPECT_TRUE(settings().visible());
        resetProgram();
    }
}

// Behind the open dialog the call goes on being charged and its statistics follow it; it cannot be
// stopped from the cost window until the dialog is closed, and the controls that only work offline are
// greyed while it runs.
TEST_F(SettingsDialogTest, ACallRunningBehindTheOpenDialog) {
    startedWith(std::string("[Options]\r\nCOM-Port=1\r\n") + kStoredValues);
    EXPECT_EQ(offlineControls(), std::vector<bool>(5, true));
    chargedCallByHand();
    openDialog();
    ui::SettingsDialog& s = settings();
    EXPECT_EQ(offlineControls(), std::vector<bool>(5, false));
    EXPECT_EQ(s.EinzKostDisplay.text(), "0,12 DM");
    EXPECT_EQ(s.GesamtkostDisplay.text(), "13,92 DM");

    clock.advanceSeconds(90); // the unit of "Zone 1" lasts 90 s
    tick();
    EXPECT_EQ(s.EinzKostDisplay.text(), "0,24 DM");
    EXPECT_EQ(s.GesamtkostDisplay.text(), "14,04 DM");
    EXPECT_EQ(s.GesEinheitDisplay.text(), "117");

    cost().StartStopButton.click();
    cost().mStartStop.click();
    EXPECT_TRUE(meter().online);
    EXPECT_EQ(offlineControls(), std::vector<bool>(5, false));

    s.OKButton.click();
    EXPECT_TRUE(cost().StartStopButton.enabled());
    cost().StartStopButton.click();
    EXPECT_FALSE(meter().online);
    EXPECT_EQ(offlineControls(), std::vector<bool>(5, true));
    EXPECT_EQ(s.EinzKostDisplay.text(), "0,24 DM"); // the last connection's
}

} // namespace
} // namespace quendal::testing

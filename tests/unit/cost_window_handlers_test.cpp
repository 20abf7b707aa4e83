// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost window as the program wires it: what start-up shows, the popup menu's entries, F1, the
// resize, and the settings dialog's boxes that arrange it.

#include "support/program_fixture.h"

namespace quendal::testing {
namespace {

using WindowState = ui::Form::WindowState;

constexpr int kFrame = 18 + 2 * 3; // the caption bar and twice the dialog frame of the fake metrics

// Records the requests of a form to be brought to the front.
class ActivationRecorder : public ui::ControlObserver {
  public:
    void controlChanged(ui::Control& /*control*/, ui::Change change) override {
        activations += change == ui::Change::Activate ? 1 : 0;
    }
    int activations = 0;
};

class CostWindowHandlers : public ProgramTest {
  protected:
    core::Program& startedWith(const std::string& ini) {
        if (!ini.empty()) {
            writeFile(iniPath(), ini);
        }
        return startShown();
    }

    std::vector<int> panelTops() {
        std::vector<int> tops;
        for (const ui::Panel* panel : program().costWindow().panelColumn) {
            tops.push_back(panel->visible() ? panel->top() : -1);
        }
        return tops;
    }
};

// A first start used to leave the stay-on-top choice unapplied and the amounts, the since texts and the
// destination blank.
TEST_F(CostWindowHandlers, StartUpArrangesTheWindowAndFillsEveryDisplay) {
    struct Case {
        const char* name;
        std::string ini;
        bool onTop;
        const char* caption;
        const char* total;
        const char* since;
        const char* zone;
    };
    const Case cases[] = {
        {"first start", "", true, "Quendal", "0,00", "19.12.96", "Zone 1"},
        {"stored values",
         "[Window]\r\nAlwaysOnTop=0\r\n[Options]\r\nCOM-Port=2\r\n"
         "[Values]\r\nCurrent=138\r\nTotal=1390\r\nSince=01.02.97\r\nSelArea=1\r\n",
         false, "COM 2", "13,90", "01.02.97", "Zone 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Program& p = startedWith(c.ini);
        const ui::CostWindow& cost = p.costWindow();
        EXPECT_EQ(cost.stayOnTop(), c.onTop);
        // The default rows: the Start button, the since date, the tariff area and the destination off.
        EXPECT_EQ(panelTops(), (std::vector<int>{-1, 0, 18, -1, 36, 54, 72, -1, -1, 90}));
        EXPECT_EQ(cost.height(), kFrame + 157 + 1);
        EXPECT_EQ(cost.caption(), c.caption);
        EXPECT_EQ(cost.Einkostenlabel.text(), "0,00"); // offline
        EXPECT_EQ(cost.Gesamtkostenlabel.text(), c.total);
        EXPECT_EQ(cost.SinceLabel.text(), std::string("seit ") + c.since);
        EXPECT_EQ(cost.Panel3.hint(), std::string("Gesamtkostenzählung seit ") + c.since);
        EXPECT_EQ(p.settingsDialog().Sincelabel.text(), c.since);
        EXPECT_EQ(p.settingsDialog().GesamtkostDisplay.text(), std::string(c.total) + " DM");
        EXPECT_EQ(cost.ZonenLabel.text(), c.zone);
        EXPECT_EQ(cost.Targetlabel.text(), "keine Verbindg.");
        resetProgram();
    }
}

TEST_F(CostWindowHandlers, ViewPageBoxesArrangeTheWindowAtOnce) {
    core::Program& p = startedWith("");
    ui::SettingsDialog& settings = p.settingsDialog();
    const ui::CostWindow& cost = p.costWindow();

    settings.AnzCheckBox0.setChecked(true);
    EXPECT_EQ(panelTops(), (std::vector<int>{0, 25, 43, -1, 61, 79, 97, -1, -1, 115}));
    EXPECT_EQ(cost.height(), kFrame + 182 + 1);
    settings.AnzCheckBox5.setChecked(false);
    EXPECT_EQ(panelTops(), (std::vector<int>{0, 25, 43, -1, 61, -1, 79, -1, -1, 97}));
    EXPECT_EQ(cost.height(), kFrame + 164 + 1);
    EXPECT_EQ(cost.left(), 100);
    EXPECT_EQ(cost.top(), 100);

    settings.AlwaysOnTop.setChecked(false);
    EXPECT_FALSE(cost.stayOnTop());
    settings.AlwaysOnTop.setChecked(true);
    EXPECT_TRUE(cost.stayOnTop());
}

TEST_F(CostWindowHandlers, MinimisingShowsTheStateInTheCaptionAndRestoringReappliesStayOnTop) {
    for (const int port : {1, -1}) {
        SCOPED_TRACE(port);
        core::Program& p = startedWith("");
        ui::CostWindow& cost = p.costWindow();
        p.settingsDialog().ComSelectBox.setItemIndex(port);
        const std::string plain = port < 0 ? "Quendal" : "COM 2";

        // The menu asks the window system, whose report the caption follows: a window manager may refuse.
        cost.mMinimieren.click();
        EXPECT_EQ(cost.requestedWindowState(), WindowState::Minimized);
        EXPECT_FALSE(cost.minimized());
        EXPECT_EQ(cost.caption(), plain);
        cost.setWindowState(WindowState::Minimized); // the window system reports it minimised
        EXPECT_EQ(cost.caption(), plain + ": OFFLINE");

        // Minimised, a resize leaves the window's place in the window order alone; restored, it follows
        // the choice again.
        cost.setStayOnTop(false);
        cost.setHeight(cost.height() + 1);
        EXPECT_FALSE(cost.stayOnTop());
        cost.setWindowState(WindowState::Normal); // the user restores it
        EXPECT_EQ(cost.caption(), plain);
        EXPECT_TRUE(cost.stayOnTop());
        resetProgram();
    }
}

TEST_F(CostWindowHandlers, F1AndTheHelpEntryOpenTheOverviewTopic) {
    core::Program& p = startedWith("");
    ui::CostWindow& cost = p.costWindow();
    cost.keyReleased(113); // F2
    cost.keyReleased(27);  // Escape
    EXPECT_TRUE(help.requests.empty());

    cost.keyReleased(ui::kKeyF1);
    cost.mHelp.click();
    const FakeHelp::Request overview{home / "quendal.HLP", "Hlp_xbersicht"};
    EXPECT_EQ(help.requests, (std::vector<FakeHelp::Request>{overview, overview}));
}

TEST_F(CostWindowHandlers, SettingsDialogBlocksTheMenuAndTheStartButtonWhileShown) {
    for (const int port : {0, -1}) {
        SCOPED_TRACE(port);
        core::Program& p = startedWith("");
        ui::CostWindow& cost = p.costWindow();
        ui::SettingsDialog& settings = p.settingsDialog();
        settings.ComSelectBox.setItemIndex(port);
        cost.StartStopButton.setEnabled(port >= 0);
        ActivationRecorder recorder;
        settings.setObserver(&recorder);

        cost.mEigenschaften.click();
        EXPECT_TRUE(settings.visible());
        EXPECT_EQ(recorder.activations, 1);
        EXPECT_FALSE(cost.PopupMenu.autoPopup());
        EXPECT_FALSE(cost.StartStopButton.enabled());

        settings.OKButton.click();
        EXPECT_FALSE(settings.visible());
        EXPECT_TRUE(cost.PopupMenu.autoPopup());
        EXPECT_EQ(cost.StartStopButton.enabled(), port >= 0);
        settings.setObserver(nullptr);
        resetProgram();
    }
}

} // namespace
} // namespace quendal::testing

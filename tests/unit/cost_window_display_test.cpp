// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/application.h"
#include "ui/cost_window.h"
#include "ui/settings_dialog.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quendal::ui {
namespace {

// Checks how the cost window stacks its panels and how it writes the meter's values into its own
// labels and into the settings dialog. A test sets check boxes or MeterState fields by hand, calls
// the window's display methods directly and reads back texts, positions and flags. The fixture is
// built anew for each test, but inside a test the window keeps its state from one call to the
// next. Several tables depend on that, so the order of the calls matters.
constexpr FrameMetrics kFrame{.captionHeight = 20, .frameThickness = 4}; // 28 pixels of frame

class CostWindowDisplay : public ::testing::Test {
  protected:
    // Runs after all members are built, so the address of metrics is valid here although metrics
    // is declared after cost. The currency set here is the DM that the expected amounts and
    // captions end with.
    CostWindowDisplay() {
        cost.setFrameMetrics(kFrame);
        cost.setTextMetrics(&metrics);
        meter.currencyDesc = "DM";
    }

    // Sets all ten boxes, the unchecked ones too, so nothing is left over from an earlier choice.
    // The window is not arranged here; the caller does that with arrangePanels.
    void checkOnly(const std::array<bool, 10>& shown) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            settings.displayCheckBoxes[i]->setChecked(shown[i]);
        }
    }
    // Lists hidden panels as well, because arrangePanels gives them a position too. The result
    // therefore has one entry per panel, at the panel's own index.
    std::vector<int> panelTops() const {
        std::vector<int> tops;
        for (const Panel* panel : cost.panelColumn) {
            tops.push_back(panel->top());
        }
        return tops;
    }

    // Must stay ahead of cost and settings: both take it in their constructors, and as members are
    // destroyed in reverse order it also outlives them.
    Application application;
    CostWindow cost{application};
    SettingsDialog settings{application};
    FixedTextMetrics metrics{7};
    MeterState meter;
};

TEST_F(CostWindowDisplay, ControlGroupsHoldTheirControlsInOrder) {
    std::vector<std::string> panels;
    for (const Panel* panel : cost.panelColumn) {
        panels.push_back(panel->name());
    }
    EXPECT_EQ(panels, (std::vector<std::string>{"Panel0", "Panel1", "Panel2", "Panel3", "Panel4", "Panel5",
                                                "Panel6", "Panel7", "Panel8", "Panel9"}));
    // Box i carries the number i in its name, as panel i does above. The other tests rely on this
    // when they pair boxes and panels by index.
    for (std::size_t i = 0; i < settings.displayCheckBoxes.size(); ++i) {
        EXPECT_EQ(settings.displayCheckBoxes[i]->name(), "AnzCheckBox" + std::to_string(i));
    }
    // The order of the modem line masks: DCD, RI, DSR, CTS, data ready, transmitter empty, RTS, DTR.
    std::vector<std::string> lamps;
    for (const CostWindow::LampRow& row : cost.lamps) {
        lamps.push_back(row.lamp.name() + "/" + row.label.text());
        EXPECT_EQ(row.label.name(), row.lamp.name() + "Label");
        // With the same parent, the two tops compared next are measured from the same origin.
        EXPECT_EQ(row.label.parent(), row.lamp.parent());
        EXPECT_EQ(row.label.top() + 3, row.lamp.top()) << row.lamp.name();
    }
    EXPECT_EQ(lamps, (std::vector<std::string>{"CD/DCD", "RI/RI", "DSR/DSR", "CTS/CTS", "RD/RxD", "SD/TxD",
                                               "RTS/RTS", "DTR/DTR"}));
}

// Panel0 takes 25 pixels, Panel1 to Panel8 take 18 each and Panel9 takes 67. All ten give 25 + 8 *
// 18 + 67 = 236.
TEST_F(CostWindowDisplay, ArrangePanelsStacksTheCheckedPanelsWithoutGaps) {
    struct Case {
        const char* name;
        std::vector<int> tops; // Panel0 to Panel9; a hidden panel lies where the next shown one begins
        std::array<bool, 10> shown;
        // The summed height of the shown panels, without the frame. The default choice shows five
        // panels of 18 and the lamps: 90 + 67 = 157.
        int y;
    };
    const Case cases[] = {
        {"all ten",
         {0, 25, 43, 61, 79, 97, 115, 133, 151, 169},
         {true, true, true, true, true, true, true, true, true, true},
         236},
        {"the default choice",
         {0, 0, 18, 36, 36, 54, 72, 90, 90, 90},
         {false, true, true, false, true, true, true, false, false, true},
         157},
        {"none", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, 0},
        {"only the lamps",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {false, false, false, false, false, false, false, false, false, true},
         67},
    };
    // The cases share one window, so a layout must also undo the one before it: after "none",
    // Panel9 has to become visible again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkOnly(c.shown);
        cost.arrangePanels(settings);
        EXPECT_EQ(panelTops(), c.tops);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(cost.panelColumn[i]->visible(), c.shown[i]) << "Panel" << i;
        }
        // Panel9a is not part of panelColumn, so panelTops misses it. It shares the row of Panel9
        // and has to follow both its position and its visibility.
        EXPECT_EQ(cost.Panel9a.top(), cost.Panel9.top());
        EXPECT_EQ(cost.Panel9a.visible(), c.shown[9]);
        // Frame, stack and one extra pixel: 28 + 157 + 1 = 186 for the default choice, and still
        // 29 when no panel is shown.
        EXPECT_EQ(cost.height(), 28 + c.y + 1);
    }
}

TEST_F(CostWindowDisplay, UncheckingAPanelInTheMiddleMovesTheRestUp) {
    checkOnly({true, true, true, true, true, true, true, true, true, true});
    cost.arrangePanels(settings);
    cost.setLeft(40);
    cost.setTop(60);
    const std::vector<int> before = panelTops();
    const int heightBefore = cost.height();
    std::vector<int> resizedTo;
    // Installed after the first arrangement, so resizedTo holds just the heights set by the second
    // one.
    cost.onResize = [&] {
        resizedTo.push_back(cost.height());
    };

    settings.AnzCheckBox4.setChecked(false);
    cost.arrangePanels(settings);

    const std::vector<int> after = panelTops();
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Panel4 itself keeps its top, since a hidden panel lies where the next shown one begins.
        // Panel5 moves from 97 up to 79, the place Panel4 had.
        EXPECT_EQ(after[i], before[i] - (i > 4 ? 18 : 0)) << "Panel" << i;
    }
    EXPECT_FALSE(cost.Panel4.visible());
    EXPECT_EQ(cost.height(), heightBefore - 18);
    // The height is set twice, the second time one pixel more, and each change reaches the resize handler.
    EXPECT_EQ(resizedTo, (std::vector<int>{heightBefore - 19, heightBefore - 18}));
    EXPECT_EQ(cost.left(), 40);
    EXPECT_EQ(cost.top(), 60);
}

// Counts how often the window changes its stay-on-top state.
class StayOnTopRecorder : public ControlObserver {
  public:
    // Changes of other kinds are passed over, so whatever else arrangePanels reports does not
    // disturb the count.
    void controlChanged(Control& /*control*/, Change change) override {
        if (change == Change::StayOnTop) {
            ++changes;
        }
    }
    int changes = 0;
};

TEST_F(CostWindowDisplay, StayOnTopFollowsAlwaysOnTopAndChangesOnlyWithIt) {
    StayOnTopRecorder recorder;
    cost.setObserver(&recorder);

    settings.AlwaysOnTop.setChecked(true);
    cost.arrangePanels(settings); // ends with the stay-on-top step
    EXPECT_TRUE(cost.stayOnTop());
    // The box has not changed since arrangePanels applied it, so this call must not report another
    // change; the count stays at 1.
    cost.applyStayOnTop(settings);
    EXPECT_EQ(recorder.changes, 1);

    settings.AlwaysOnTop.setChecked(false);
    cost.applyStayOnTop(settings);
    EXPECT_FALSE(cost.stayOnTop());
    settings.AlwaysOnTop.setChecked(true);
    cost.applyStayOnTop(settings);
    EXPECT_TRUE(cost.stayOnTop());
    // One change from arrangePanels, one for switching off and one for switching on again.
    EXPECT_EQ(recorder.changes, 3);
    // The recorder is a local object and dies before the fixture's window, which must not keep a
    // pointer to it.
    cost.setObserver(nullptr);
}

// Amounts are whole hundredths of the currency, written with a decimal comma: 138 becomes 1,38.
// The window shows the bare number, while the dialog adds the currency.
TEST_F(CostWindowDisplay, ShowAmountsWritesBothWindows) {
    meter.currentAmount = 138;
    meter.totalAmount = 1390;
    meter.pfPerUnit = 23;
    meter.mostExpensive = 276;
    meter.longestDuration = encodeTime(1, 1, 1);

    meter.online = true;
    cost.showAmounts(meter, settings);
    EXPECT_EQ(cost.Einkostenlabel.text(), "1,38");
    EXPECT_EQ(cost.Gesamtkostenlabel.text(), "13,90");
    EXPECT_EQ(settings.GesamtkostDisplay.text(), "13,90 DM");
    EXPECT_EQ(settings.GesEinheitDisplay.text(), "60"); // 1390 / 23, truncated
    EXPECT_EQ(settings.EinzKostDisplay.text(), "1,38 DM");
    EXPECT_EQ(settings.MostExpDisplay.text(), "2,76 DM");
    EXPECT_EQ(settings.LongestDisplay.text(), "1:01:01");

    // Offline the window shows no single cost; the dialog keeps the last connection's.
    meter.online = false;
    cost.showAmounts(meter, settings);
    EXPECT_EQ(cost.Einkostenlabel.text(), "0,00");
    EXPECT_EQ(settings.EinzKostDisplay.text(), "1,38 DM");
}

// The units are the total divided by the unit price. A price of 0 cannot divide and -12 would give
// a negative count, so both must read 0.
TEST_F(CostWindowDisplay, UnitsAreZeroWithoutAPositiveUnitPrice) {
    meter.totalAmount = 1390;
    for (const std::int16_t price : {std::int16_t{0}, std::int16_t{-12}}) {
        meter.pfPerUnit = price;
        // A marker that the call has to overwrite. Without it, the second price could pass on the
        // 0 left by the first.
        settings.GesEinheitDisplay.setText("?");
        cost.showAmounts(meter, settings);
        EXPECT_EQ(settings.GesEinheitDisplay.text(), "0") << price;
    }
}

TEST_F(CostWindowDisplay, ShowSinceWritesTheLabelsAndThePanelHint) {
    meter.sinceText = "01.02.97";
    cost.showSince(meter, settings);
    EXPECT_EQ(settings.Sincelabel.text(), "01.02.97");
    EXPECT_EQ(cost.SinceLabel.text(), "seit 01.02.97");
    EXPECT_EQ(cost.Panel3.hint(), "Gesamtkostenzählung seit 01.02.97");
}

TEST_F(CostWindowDisplay, CaptionNamesThePortAndWhenMinimisedTheState) {
    meter.currentAmount = 138;
    meter.online = true;
    // Must run while online is true, as offline it would write 0,00. The loop below changes online
    // without calling showAmounts again, so the last case still finds 1,38 in the label.
    cost.showAmounts(meter, settings); // Einkostenlabel reads 1,38
    struct Case {
        int port;
        bool minimised;
        bool online;
        const char* caption;
    };
    const Case cases[] = {
        {-1, false, false, "Quendal"},
        {1, false, false, "COM 2"},
        {3, false, true, "COM 4"},
        {1, true, false, "COM 2: OFFLINE"},
        {-1, true, false, "Quendal: OFFLINE"},
        {1, true, true, "COM 2: 1,38 DM"},
    };
    for (const Case& c : cases) {
        // The index counts from zero, so 1 stands for COM 2. With -1 no port is selected and the
        // caption falls back to the program's name.
        settings.ComSelectBox.setItemIndex(c.port);
        cost.setWindowState(c.minimised ? Form::WindowState::Minimized : Form::WindowState::Normal);
        meter.online = c.online;
        cost.showCaption(meter, settings);
        EXPECT_EQ(cost.caption(), c.caption);
    }
}

// The text is the whole seconds left plus one. 54.5 seconds give 54 + 1 = 55, exactly 56 give 57,
// and at the moment of the next unit it still reads 1 s.
TEST_F(CostWindowDisplay, RemainingTimeCountsWholeSecondsRoundedUp) {
    const Moment day{std::chrono::days(3)};
    meter.nextUnitTime = day + encodeTime(10, 1, 0);
    struct Case {
        Moment now;
        const char* text;
    };
    const Case cases[] = {
        {day + encodeTime(10, 0, 5, 500), "55 s"},
        {day + encodeTime(10, 0, 4), "57 s"}, // whole seconds before
        {day + encodeTime(10, 0, 0, 500), "60 s"},
        {day + encodeTime(10, 0, 59, 800), "1 s"},
        {day + encodeTime(10, 1, 0), "1 s"},
    };
    for (const Case& c : cases) {
        cost.showRemainingTime(meter, c.now);
        EXPECT_EQ(cost.RestZeitLabel.text(), c.text);
    }
}

TEST_F(CostWindowDisplay, OnlineTimeAndTariffNames) {
    const Moment day{std::chrono::days(3)};
    meter.startTime = day + encodeTime(23, 59, 0);
    // Crosses midnight, so the date must count as well: one minute to midnight plus 11 seconds is
    // 1:11. The hours field appears in the second check, where the time exceeds an hour.
    cost.showOnlineTime(meter, day + std::chrono::days(1) + encodeTime(0, 0, 11));
    EXPECT_EQ(cost.Onlinetimelabel.text(), "1:11");
    cost.showOnlineTime(meter, day + std::chrono::days(1) + encodeTime(1, 1, 3));
    EXPECT_EQ(cost.Onlinetimelabel.text(), "1:02:03");

    cost.showTariffTime("Mondschein");
    cost.showTariffArea("Region 50");
    EXPECT_EQ(cost.Tariflabel.text(), "Mondschein");
    EXPECT_EQ(cost.ZonenLabel.text(), "Region 50");
}

// The leading blank of the target text is dropped before measuring. 15 * 7 = 105 pixels fit and 16
// * 7 = 112 do not; a cut text keeps 12 characters, as the three dots count towards the 15.
TEST_F(CostWindowDisplay, TargetIsCutToThePanelsRoomWhileOnline) {
    // 7 pixels a character: 15 characters fit into the room of 109 pixels, 16 do not.
    struct Case {
        int pixelsPerCharacter;
        const char* targetText;
        const char* shown;
    };
    const Case cases[] = {
        {7, " Mutter", "Mutter"},
        {7, " 123456789012345", "123456789012345"},
        {7, " 1234567890123456", "123456789012..."},
        {7, " Müller Ölhandel GmbH", "Müller Ölhan..."}, // characters, not bytes
        {50, " Mutter", "..."},                          // the end even when nothing fits
        {7, "", ""},
    };
    meter.online = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.targetText);
        const FixedTextMetrics caseMetrics{c.pixelsPerCharacter};
        // The window is handed a pointer to an object that lives for one pass of the loop. Each
        // pass replaces it, and the line after the loop puts the fixture's metrics back.
        cost.setTextMetrics(&caseMetrics);
        meter.targetText = c.targetText;
        cost.showTarget(meter);
        EXPECT_EQ(cost.Targetlabel.text(), c.shown);
        EXPECT_EQ(cost.Targetlabel.width(), 109);
        EXPECT_FALSE(cost.Targetlabel.autoSize());
        EXPECT_TRUE(cost.Targetlabel.enabled());
        EXPECT_TRUE(cost.Label3.enabled());
    }
    cost.setTextMetrics(&metrics);
}

TEST_F(CostWindowDisplay, TargetReadsNoConnectionGreyedWhileOffline) {
    meter.online = true;
    meter.targetText = " Mutter";
    cost.showTarget(meter);
    // A width that the online path would not leave, since it sets 109. Finding 80 afterwards shows
    // that the offline path does not touch the width.
    cost.Targetlabel.setWidth(80);

    meter.online = false;
    cost.showTarget(meter);
    EXPECT_EQ(cost.Targetlabel.text(), "keine Verbindg.");
    EXPECT_FALSE(cost.Targetlabel.enabled());
    EXPECT_FALSE(cost.Label3.enabled());
    EXPECT_EQ(cost.Targetlabel.width(), 80);
}

} // namespace
} // namespace quendal::ui

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost window of the real program on a real X server (Xvfb) with a window manager (openbox): its
// size, its place in the stacking order, the help window, and the screenshots of the documentation. With
// QUENDAL_SCREENSHOT_DIR set the pictures are saved there (scripts/screenshots.sh keeps them in docs/).

#include "program_runner.h"
#include "support/wait_until.h"
#include "x11_program_windows.h"
#include "x11_session.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <thread>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTimeout{10000};
constexpr int kClientWidth = 113;

// All ten rows shown: the window is one pixel taller than the column of 236 pixels.
constexpr const char* kAllRows = "[Sensors]\r\nStartbutton=1\r\nCurrentAmount=1\r\nTotalAmount=1\r\n"
                                 "AmountsSince=1\r\nTimeRemaining=1\r\nCD-Status=1\r\nChargeTime=1\r\n"
                                 "ChargeArea=1\r\nTarget=1\r\nStatusLEDs=1\r\n";

class CostWindowOnX11 : public ProgramOnX11 {
  protected:
    // Starts the program with the settings file and returns its cost window, found by its caption.
    unsigned long startWith(const std::string& ini, const std::string& caption = "Quendal") {
        writeFile(runner.home() / "quendal.INI", ini);
        pid_ = runner.start({"--simulate"}, x11.environment());
        const std::vector<unsigned long> windows = x11.waitForWindows("^" + caption + "$", kTimeout);
        return windows.size() == 1 ? windows.front() : 0;
    }

    // Another program's window, activated, so that it lies above every window that does not stay on top.
    unsigned long otherWindow() {
        x11.startClient({"xmessage", "-geometry", "400x300+40+40", "Ein anderes Fenster"});
        const std::vector<unsigned long> windows = x11.waitForWindows("^xmessage$", kTimeout);
        if (windows.size() != 1 || !x11.activate(windows.front())) {
            return 0;
        }
        return windows.front();
    }

    // The settings dialog, opened through the cost window's popup menu ("E&igenschaften").
    unsigned long openSettingsDialog(unsigned long cost) {
        return testing::openSettingsDialog(x11, cost, kTimeout);
    }

    // Presses Alt+I in the settings dialog: "  &Immer im Vordergrund (falls sichtbar)".
    void toggleAlwaysOnTop(unsigned long dialog) {
        ASSERT_TRUE(x11.activate(dialog));
        x11.tool({"xdotool", "key", "alt+i"});
    }

    void waitForAbove(unsigned long window, bool above) {
        x11.waitForProperty(
            window, "_NET_WM_STATE",
            [above](const std::string& state) {
                return (state.find("_NET_WM_STATE_ABOVE") != std::string::npos) == above;
            },
            kTimeout);
    }

    // Records every change of the window's structure from now on (map, unmap, re-creation, reparenting).
    void watchStructure(unsigned long window) {
        structureWatcher_ = x11.startClient({"sh", "-c", "exec xev -id \"$0\" -event structure > \"$1\"",
                                             hexWindow(window), structureEvents().string()});
    }
    // Ends the record and expects none of the changes in it.
    void expectNoStructureChange(std::initializer_list<const char*> changes) {
        x11.stopClient(structureWatcher_);
        const std::string seen = readFile(structureEvents());
        for (const char* change : changes) {
            EXPECT_EQ(seen.find(change), std::string::npos) << change << " in:\n" << seen;
        }
    }

    pid_t pid_ = -1;

  private:
    std::filesystem::path structureEvents() const { return runner.home() / "events.txt"; }

    pid_t structureWatcher_ = -1;
};

TEST_F(CostWindowOnX11, ScreenshotWithAllRowsShowsTheArrangedHeight) {
    // An established call on COM1, detected automatically, with a destination selection of one second.
    writeFile(runner.home() / "COM1.SIM", "msr=B0 mcr=03 lsr=60 open=1\n");
    const unsigned long cost =
        startWith(std::string("[Window]\r\nAlwaysOnTop=1\r\n") + kAllRows +
                      "[Options]\r\nCOM-Port=1\r\nCD-AutoDetect=1\r\nWaitForTime=10\r\n",
                  "COM 1");
    ASSERT_NE(cost, 0u);
    // Where the program meters calls, the picture waits for the selection to end and the first unit;
    // where it does not yet, no selection comes and the picture shows the window offline.
    if (!x11.waitForWindows("^Verbindungziel", milliseconds(2000)).empty()) {
        EXPECT_TRUE(x11.waitUntilGone("^Verbindungziel", kTimeout));
    }
    const std::optional<WindowGeometry> g = x11.geometry(cost);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->width, kClientWidth);
    EXPECT_EQ(g->height, 237);
    // The window keeps the stored place: its frame's top-left corner stands at 100, 100.
    EXPECT_EQ(g->x - g->frameLeft, 100);
    EXPECT_EQ(g->y - g->frameTop, 100);

    const std::filesystem::path picture = screenshotPath(runner, "cost-window.png");
    ASSERT_TRUE(x11.grab(cost, picture));
    EXPECT_EQ(pngSize(picture), std::make_pair(kClientWidth + g->frameLeft + g->frameRight,
                                               237 + g->frameTop + g->frameBottom));
}

TEST_F(CostWindowOnX11, StaysAboveAnotherWindowOnlyWithAlwaysOnTop) {
    for (const bool alwaysOnTop : {true, false}) {
        SCOPED_TRACE(alwaysOnTop ? "AlwaysOnTop=1" : "AlwaysOnTop=0");
        const unsigned long cost =
            startWith(std::string("[Window]\r\nAlwaysOnTop=") + (alwaysOnTop ? "1" : "0") + "\r\n");
        ASSERT_NE(cost, 0u);
        const unsigned long other = otherWindow();
        ASSERT_NE(other, 0u);
        EXPECT_EQ(x11.staysAbove(cost), alwaysOnTop);
        EXPECT_EQ(x11.isAbove(cost, other), alwaysOnTop);
        EXPECT_EQ(x11.activeWindow(), other);

        ::kill(pid_, SIGTERM);
        ASSERT_EQ(runner.waitForExit(pid_, kTimeout), 0);
        x11.tool({"xdotool", "search", "--name", "^xmessage$", "windowkill"});
    }
}

TEST_F(CostWindowOnX11, TogglingAlwaysOnTopNeitherRecreatesNorActivatesTheWindow) {
    const unsigned long cost = startWith("[Window]\r\nAlwaysOnTop=1\r\nActivePage=Ansicht\r\n");
    ASSERT_NE(cost, 0u);
    ASSERT_TRUE(x11.staysAbove(cost));
    const unsigned long other = otherWindow();
    ASSERT_NE(other, 0u);
    const unsigned long dialog = openSettingsDialog(cost);
    ASSERT_NE(dialog, 0u);

    // Every change of the cost window's structure from here on: an unmap, a re-creation or a reparenting
    // would show as a flicker.
    watchStructure(cost);

    toggleAlwaysOnTop(dialog);
    waitForAbove(cost, false);
    EXPECT_FALSE(x11.staysAbove(cost));
    EXPECT_EQ(x11.activeWindow(), dialog);
    ASSERT_TRUE(x11.activate(other));
    EXPECT_TRUE(x11.isAbove(other, cost));

    toggleAlwaysOnTop(dialog);
    waitForAbove(cost, true);
    EXPECT_TRUE(x11.staysAbove(cost));
    EXPECT_EQ(x11.activeWindow(), dialog);
    ASSERT_TRUE(x11.activate(other));
    EXPECT_TRUE(x11.isAbove(cost, other));

    EXPECT_EQ(x11.waitForWindows("^Quendal$", kTimeout), std::vector<unsigned long>{cost});
    EXPECT_TRUE(x11.isViewable(cost));
    expectNoStructureChange({"UnmapNotify", "DestroyNotify", "ReparentNotify", "MapNotify"});
}

// With one panel shown, unchecking it leaves the caption bar and one pixel of the window, and checking it
// again brings the panel back. A window of no height would be unmapped and mapped anew, and the window
// manager forgets a window's state while it is unmapped: the window would lose its place on top.
TEST_F(CostWindowOnX11, StaysAboveWhenTheLastPanelIsUncheckedAndCheckedAgain) {
    const unsigned long cost =
        startWith("[Window]\r\nAlwaysOnTop=1\r\nActivePage=Ansicht\r\n[Sensors]\r\nTotalAmount=0\r\n"
                  "TimeRemaining=0\r\nCD-Status=0\r\nChargeTime=0\r\nStatusLEDs=0\r\n");
    ASSERT_NE(cost, 0u);
    const unsigned long other = otherWindow();
    ASSERT_NE(other, 0u);
    const unsigned long dialog = openSettingsDialog(cost);
    ASSERT_NE(dialog, 0u);
    watchStructure(cost);
    const auto clientHeight = [&] {
        const std::optional<WindowGeometry> g = x11.geometry(cost);
        return g ? g->height : -1;
    };

    // A window manager may take a window mapped anew at once without its state, or only now and then.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // Alt+E: "  &Einzelkosten der Verbindung", the one panel shown.
        ASSERT_TRUE(x11.activate(dialog));
        x11.tool({"xdotool", "key", "alt+e"});
        EXPECT_TRUE(waitUntil([&] { return clientHeight() == 1; }, kTimeout)) << clientHeight();
        ASSERT_TRUE(x11.activate(dialog));
        x11.tool({"xdotool", "key", "alt+e"});
        EXPECT_TRUE(waitUntil([&] { return clientHeight() == 19; }, kTimeout)) << clientHeight();

        EXPECT_EQ(x11.activeWindow(), dialog);
        EXPECT_TRUE(x11.staysAbove(cost));
        ASSERT_TRUE(x11.activate(other));
        EXPECT_TRUE(x11.isAbove(cost, other));
    }
    expectNoStructureChange({"UnmapNotify", "MapNotify"});
}

TEST_F(CostWindowOnX11, F1OpensTheHelpWindowAtTheOverview) {
    std::filesystem::copy_file(std::filesystem::path(QUENDAL_PROGRAM_DIR) / "quendal.HLP",
                               runner.home() / "quendal.HLP");
    const unsigned long cost = startWith(std::string("[Window]\r\nAlwaysOnTop=1\r\n") + kAllRows);
    ASSERT_NE(cost, 0u);
    ASSERT_TRUE(x11.activate(cost));
    x11.tool({"xdotool", "key", "F1"});
    const std::vector<unsigned long> help = x11.waitForWindows("^Quendal - Hilfe$", kTimeout);
    ASSERT_EQ(help.size(), 1u);
    ASSERT_TRUE(x11.activate(help.front()));
    EXPECT_TRUE(x11.grab(help.front(), screenshotPath(runner, "help-window.png")));
}

} // namespace
} // namespace quendal::testing

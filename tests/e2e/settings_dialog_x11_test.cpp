// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog of the real program under Xvfb with openbox: opened through the cost window's menu,
// its size and place, each of its five pages (a screenshot each; with QUENDAL_SCREENSHOT_DIR set they are
// kept there, scripts/screenshots.sh keeps them in docs/), and its close by the window manager.

#include "program_runner.h"
#include "support/wait_until.h"
#include "x11_program_windows.h"
#include "x11_session.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTimeout{10000};
constexpr int kScreenWidth = 1024; // the session's Xvfb screen
constexpr int kScreenHeight = 768;

// A user's settings after some weeks: a port, a phone book, totals and extremes, a carrier delay below 10.
constexpr const char* kSettings =
    "[Window]\r\nAlwaysOnTop=0\r\nActivePage=Ansicht\r\n"
    "[Sensors]\r\nStartbutton=1\r\nAmountsSince=1\r\nChargeArea=1\r\nTarget=1\r\n"
    "[Options]\r\nCOM-Port=2\r\nCD-AutoDetect=1\r\nCD-Delay=7\r\nEditor=mousepad\r\nWaitForTime=35\r\n"
    "[Values]\r\nCurrent=138\r\nTotal=123456\r\nSince=01.02.97\r\nMostExp=2340\r\nLongest=01:02:03\r\n"
    "[Fonebook]\r\nMüller Jürgen=2\r\nPraxis Dr. Öztürk=1\r\nStraßenmeisterei=0\r\nMailbox=3\r\n";

constexpr std::array<const char*, 5> kPages = {"ansicht", "gebuehren", "telefonv", "optionen", "info"};

class SettingsDialogOnX11 : public ProgramOnX11 {
  protected:
    // The window as the user sees it once its painting has settled (two grabs in a row alike) and it
    // differs from `before`: the page that a key has just opened. Empty when it does not come in time.
    std::string settledPicture(unsigned long window, const std::string& before) {
        const std::filesystem::path file = runner.home() / "grab.png";
        std::string last;
        std::string settled;
        waitUntil(
            [&] {
                if (!x11.grab(window, file)) {
                    return false;
                }
                std::string picture = readFile(file);
                if (picture == last && picture != before) {
                    settled = std::move(picture);
                    return true;
                }
                last = std::move(picture);
                return false;
            },
            kTimeout, milliseconds(100));
        return settled;
    }
};

TEST_F(SettingsDialogOnX11, EachPageOpensAndTheWindowManagersCloseHidesTheDialog) {
    runner.installHolidayList();
    writeFile(runner.home() / "quendal.INI", kSettings);
    const pid_t pid = runner.start({"--simulate"}, x11.environment());
    const std::vector<unsigned long> costWindows = x11.waitForWindows("^COM 2$", kTimeout);
    ASSERT_EQ(costWindows.size(), 1u);
    const unsigned long cost = costWindows.front();

    const unsigned long dialog = openSettingsDialog(x11, cost, kTimeout);
    ASSERT_NE(dialog, 0u);
    ASSERT_TRUE(x11.activate(dialog));
    const std::optional<WindowGeometry> g = x11.geometry(dialog);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->width, 355);
    EXPECT_EQ(g->height, 407);
    // Centred on the screen, within what the real frame differs from the style's guess of it.
    const int outerWidth = g->width + g->frameLeft + g->frameRight;
    const int outerHeight = g->height + g->frameTop + g->frameBottom;
    // Twice the distance of the frame's middle from the screen's, in whole pixels.
    EXPECT_LE(std::abs(2 * (g->x - g->frameLeft) + outerWidth - kScreenWidth), 2 * 8);
    EXPECT_LE(std::abs(2 * (g->y - g->frameTop) + outerHeight - kScreenHeight), 2 * 16);

    // Ctrl+Tab opens the next page, as the user leafs through the notebook.
    std::vector<std::string> pictures;
    for (const char* page : kPages) {
        SCOPED_TRACE(page);
        if (!pictures.empty()) {
            x11.tool({"xdotool", "key", "ctrl+Tab"});
        }
        std::string picture = settledPicture(dialog, pictures.empty() ? std::string() : pictures.back());
        ASSERT_FALSE(picture.empty()) << "die Seite erscheint nicht";
        const std::filesystem::path file = screenshotPath(runner, std::string("settings-") + page + ".png");
        writeFile(file, picture);
        EXPECT_EQ(pngSize(file), std::make_pair(outerWidth, outerHeight));
        for (const std::string& earlier : pictures) {
            EXPECT_NE(picture, earlier) << "zwei Seiten sehen gleich aus";
        }
        pictures.push_back(std::move(picture));
    }

    // The window manager's Close (what its window menu's "Close" does) hides the dialog, and the cost
    // window's menu opens it again.
    ASSERT_TRUE(x11.activate(dialog));
    x11.tool({"xdotool", "key", "alt+F4"});
    EXPECT_TRUE(x11.waitUntilGone("^Eigenschaften von Quendal$", kTimeout));
    EXPECT_TRUE(x11.isViewable(cost));
    EXPECT_NE(openSettingsDialog(x11, cost, kTimeout), 0u);

    ::kill(pid, SIGTERM);
    ASSERT_EQ(runner.waitForExit(pid, kTimeout), 0);
    const std::string ini = readFile(runner.home() / "quendal.INI");
    EXPECT_NE(ini.find("ActivePage=Info\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("CD-Delay=7\r\n"), std::string::npos) << ini;
    EXPECT_TRUE(runner.dialogs().empty());
}

} // namespace
} // namespace quendal::testing

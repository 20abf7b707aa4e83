// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The selection window of the real program on a real X server (Xvfb) with a window manager (openbox): it
// comes up at the start of a call above the program the user works in, without taking the keyboard
// from it, and once the user turns to it, Enter presses OK.

#include "program_runner.h"
#include "support/wait_until.h"
#include "x11_program_windows.h"
#include "x11_session.h"

#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTimeout{10000};

using SelectionWindowOnX11 = ProgramOnX11;

TEST_F(SelectionWindowOnX11, ComesUpAboveWithoutTakingTheKeyboardAndEnterPressesOk) {
    runner.installHolidayList();
    // The longest selection, 9.9 s, so that OK is pressed well before its deadline.
    writeFile(runner.home() / "quendal.INI", "[Options]\r\nCOM-Port=2\r\nCD-Delay=0\r\nWaitForTime=99\r\n");
    runner.setModem("open=1");
    const pid_t pid = runner.start({"--simulate"}, x11.environment());
    ASSERT_EQ(x11.waitForWindows("^COM 2$", kTimeout).size(), 1u);

    x11.startClient({"xmessage", "-geometry", "400x300+40+40", "Das Wählprogramm"});
    const std::vector<unsigned long> others = x11.waitForWindows("^xmessage$", kTimeout);
    ASSERT_EQ(others.size(), 1u);
    const unsigned long other = others.front();
    ASSERT_TRUE(x11.activate(other));

    runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
    const std::vector<unsigned long> shown = x11.waitForWindows("^Verbindungziel: ", kTimeout);
    ASSERT_EQ(shown.size(), 1u);
    const unsigned long selection = shown.front();
    std::this_thread::sleep_for(milliseconds(300)); // a window manager that would focus it has done so
    EXPECT_EQ(x11.activeWindow(), other);
    EXPECT_TRUE(x11.staysAbove(selection));
    EXPECT_TRUE(x11.isAbove(selection, other));
    const std::optional<WindowGeometry> g = x11.geometry(selection);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->width, 351);
    EXPECT_EQ(g->height, 228);

    ASSERT_TRUE(x11.activate(selection));
    const auto pressed = std::chrono::steady_clock::now();
    x11.tool({"xdotool", "key", "Return"});
    EXPECT_TRUE(x11.waitUntilGone("^Verbindungziel: ", milliseconds(5000)));
    EXPECT_LT(std::chrono::steady_clock::now() - pressed, milliseconds(5000)) << "closed by its deadline";

    ::kill(pid, SIGTERM);
    ASSERT_EQ(runner.waitForExit(pid, kTimeout), 0);
    // OK began the charging: the call has its line.
    EXPECT_NE(readFile(runner.home() / "quendal.LOG").find("- City"), std::string::npos);
}

// openbox draws a minimise button on the selection window although it asks for none. A selection window
// minimised there stays minimised until its call ends; the next call's selection comes up normal, above
// the program the user works in.
TEST_F(SelectionWindowOnX11, AfterTheWindowManagerMinimisedOneTheNextSelectionComesUpNormal) {
    runner.installHolidayList();
    writeFile(runner.home() / "quendal.INI", "[Options]\r\nCOM-Port=2\r\nCD-Delay=0\r\nWaitForTime=99\r\n");
    runner.setModem("open=1");
    const pid_t pid = runner.start({"--simulate"}, x11.environment());
    ASSERT_EQ(x11.waitForWindows("^COM 2$", kTimeout).size(), 1u);

    runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
    std::vector<unsigned long> shown = x11.waitForWindows("^Verbindungziel: ", kTimeout);
    ASSERT_EQ(shown.size(), 1u);
    const unsigned long first = shown.front();
    x11.tool({"xdotool", "windowminimize", hexWindow(first)});
    EXPECT_TRUE(waitUntil([&] { return !x11.isViewable(first); }, kTimeout));
    // The carrier drops during the selection: the call ends without a charge, and its window is hidden.
    runner.setModem("open=1");
    x11.waitForProperty(
        first, "WM_STATE", [](const std::string& state) { return state.find("Iconic") == std::string::npos; },
        kTimeout);
    std::this_thread::sleep_for(milliseconds(1000)); // the tick finds the line down

    x11.startClient({"xmessage", "-geometry", "400x300+40+40", "Das Wählprogramm"});
    const std::vector<unsigned long> others = x11.waitForWindows("^xmessage$", kTimeout);
    ASSERT_EQ(others.size(), 1u);
    ASSERT_TRUE(x11.activate(others.front()));
    runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
    shown = x11.waitForWindows("^Verbindungziel: ", kTimeout);
    ASSERT_EQ(shown.size(), 1u) << "die Auswahl erscheint nicht oder nur minimiert";
    const unsigned long next = shown.front();
    EXPECT_TRUE(x11.isViewable(next));
    EXPECT_EQ(x11.property(next, "_NET_WM_STATE").find("_NET_WM_STATE_HIDDEN"), std::string::npos);
    EXPECT_TRUE(x11.staysAbove(next));
    EXPECT_TRUE(x11.isAbove(next, others.front()));

    ::kill(pid, SIGTERM);
    ASSERT_EQ(runner.waitForExit(pid, kTimeout), 0);
}

} // namespace
} // namespace quendal::testing

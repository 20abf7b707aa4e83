// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window scenario on one desktop, the one QUENDAL_DESKTOP names (scripts/desktop-matrix.sh runs it on
// each desktop that is installed): the real program started as a session of that desktop starts it, with
// no Qt platform chosen. Each test fills one or two cells of the desktop's column.

#include "matrix_cell.h"
#include "program_runner.h"
#include "support/wait_until.h"
#include "x11_program_windows.h"
#include "x11_session.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTimeout{10000};
// A window manager that would act on a new window (focus it, raise it) has done so by then.
constexpr milliseconds kSettle{500};
// How long a check waits for what the desktop itself cannot do (the cell shows the limit either way).
constexpr milliseconds kLimitedWait{1000};

// The rows of the table, in its order (scripts/desktop-matrix.sh lists them the same way).
constexpr const char* kDesktopRow = "desktop";
constexpr const char* kPlatform = "platform";
constexpr const char* kStaysOnTop = "stays on top of a window raised later";
constexpr const char* kStoredPosition = "stored position";
constexpr const char* kMinimise = "\"&Minimieren\" and restore";
constexpr const char* kIconName = "minimised caption as icon name";
constexpr const char* kSelectionKeyboard = "selection on top, keyboard stays with the terminal";
constexpr const char* kSelectionGone = "selection gone after its countdown";
constexpr const char* kNextSelection = "next selection after a WM minimise";
constexpr const char* kToggled = "stay-on-top toggled, panels unchecked and checked";

// What a desktop itself cannot do, for any program.
struct Limit {
    Desktop desktop;
    const char* row;
    const char* text;
};
constexpr const char* kWaylandOnly = "Wayland alone lets no client do it";
constexpr Limit kLimits[] = {
    {Desktop::WestonXwayland, kStaysOnTop, "weston's XWayland window manager keeps no window on top"},
    {Desktop::WestonXwayland, kToggled, "weston's XWayland window manager keeps no window on top"},
    {Desktop::WestonXwayland, kMinimise, "weston's XWayland window manager minimises no window"},
    {Desktop::WestonXwayland, kSelectionKeyboard,
     "weston gives every new window the keyboard and keeps none on top"},
    {Desktop::WestonOnly, kStaysOnTop, kWaylandOnly},
    {Desktop::WestonOnly, kStoredPosition,
     "Wayland places every window itself; the file keeps the stored place"},
    {Desktop::WestonOnly, kMinimise, "no minimised state on Wayland: the caption stays"},
    {Desktop::WestonOnly, kSelectionKeyboard, "the compositor gives every new window the keyboard"},
    {Desktop::WestonOnly, kToggled, kWaylandOnly},
};

std::string limitOf(Desktop desktop, const char* row) {
    for (const Limit& limit : kLimits) {
        if (limit.desktop == desktop && std::string_view(limit.row) == row) {
            return limit.text;
        }
    }
    return "";
}

// How long a row's checks wait for the window manager to show what they expect: up to the timeout, briefly
// where the desktop cannot do it.
milliseconds patience(Desktop desktop, const char* row) {
    return limitOf(desktop, row).empty() ? kTimeout : kLimitedWait;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

class DesktopScenario : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const char* name = std::getenv("QUENDAL_DESKTOP");
        if (name != nullptr) {
            if (const std::optional<Desktop> desktop = desktopNamed(name)) {
                session_ = std::make_unique<X11Session>(*desktop);
                // The column tells a desktop that is not there, or did not start.
                if (!session_->available()) {
                    writeMatrixCell(kDesktopRow, "none", "not installed");
                } else if (!session_->ready()) {
                    writeMatrixCell(kDesktopRow, "fail", "did not start: " + session_->failure());
                }
            }
        }
    }
    static void TearDownTestSuite() { session_.reset(); }

    void SetUp() override {
        if (session_ == nullptr) {
            GTEST_SKIP() << "QUENDAL_DESKTOP nennt keinen Desktop; scripts/desktop-matrix.sh setzt ihn";
        }
        if (!session_->available()) {
            GTEST_SKIP() << "der Desktop ist nicht installiert";
        }
        ASSERT_TRUE(session_->ready()) << session_->failure();
        runner.installTariff();
        runner.installHolidayList();
    }

    void TearDown() override {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            runner.waitForExit(pid_, kTimeout);
        }
        for (const pid_t client : clients_) {
            x11().stopClient(client);
        }
    }

    X11Session& x11() const { return *session_; }
    Desktop desktop() const { return session_->desktop(); }

    // Starts the program with the settings file as the session would, and returns its cost window, found
    // by its caption on the X display; 0 without an X display, once the program runs. With
    // `waylandMessages` the program writes the Wayland messages it sends and receives to standard error.
    unsigned long start(const std::string& ini, const std::string& caption, bool waylandMessages = false) {
        writeFile(runner.home() / "quendal.INI", ini);
        SessionEnvironment env = x11().sessionEnvironment();
        if (waylandMessages) {
            env.set["WAYLAND_DEBUG"] = "client";
        }
        pid_ = runner.start({"--simulate"}, env.set, env.unset);
        if (!x11().hasXDisplay()) {
            EXPECT_TRUE(runner.waitUntilServing(kTimeout));
            return 0;
        }
        const std::vector<unsigned long> windows = x11().waitForWindows("^" + caption + "$", kTimeout);
        return windows.size() == 1 ? windows.front() : 0;
    }

    // Ends the program as the session's end does; whether it ended with status 0.
    bool stopProgram() {
        ::kill(pid_, SIGTERM);
        const std::optional<int> status = runner.waitForExit(pid_, kTimeout);
        pid_ = -1;
        return status == 0;
    }

    // A terminal (the dial-up program) at the screen's top left that writes every line typed into it to
    // `typed`, activated so that it lies above every window that does not stay on top.
    unsigned long terminal(const std::filesystem::path& typed) {
        clients_.push_back(x11().startClient({"xterm", "-geometry", "60x20+40+40", "-title", "Waehlprogramm",
                                              "-e", "sh", "-c", "exec cat > \"$0\"", typed.string()}));
        const std::vector<unsigned long> windows = x11().waitForWindows("^Waehlprogramm$", kTimeout);
        if (windows.size() != 1 || !x11().activate(windows.front())) {
            return 0;
        }
        return windows.front();
    }

    bool minimised(unsigned long window) const {
        return x11().property(window, "WM_STATE").find("Iconic") != std::string::npos;
    }
    bool waitUntilMinimised(unsigned long window, bool state, milliseconds timeout) const {
        return waitUntil([&] { return minimised(window) == state; }, timeout);
    }
    std::string caption(unsigned long window) const { return x11().property(window, "_NET_WM_NAME"); }

    // Whether the window's Motif hints offer the window manager a minimise: the function, or the button.
    bool offersMinimise(unsigned long window) const {
        std::istringstream values(x11().property(window, "_MOTIF_WM_HINTS"));
        std::vector<unsigned long> hints;
        for (std::string value; std::getline(values, value, ',');) {
            hints.push_back(std::stoul(value, nullptr, 16));
        }
        constexpr unsigned long kFunctionsGiven = 0x1;
        constexpr unsigned long kAllFunctionsBut = 0x1;
        constexpr unsigned long kMinimiseFunction = 0x8;
        constexpr unsigned long kMinimiseButton = 0x20;
        if (hints.size() < 3) {
            return true; // no hints: everything is offered
        }
        const bool function = (hints[0] & kFunctionsGiven) == 0 ||
                              ((hints[1] & kAllFunctionsBut) != 0) != ((hints[1] & kMinimiseFunction) != 0);
        return function || (hints[2] & kMinimiseButton) != 0;
    }

    // A call on COM2 with the given selection time: the port held, then the carrier.
    unsigned long callShowsSelection() {
        runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
        const std::vector<unsigned long> shown = x11().waitForWindows("^Verbindungziel: ", kTimeout);
        return shown.size() == 1 ? shown.front() : 0;
    }

    ProgramRunner runner;

  private:
    static std::unique_ptr<X11Session> session_;
    pid_t pid_ = -1;
    std::vector<pid_t> clients_;
};

std::unique_ptr<X11Session> DesktopScenario::session_;

// Through xcb wherever an X display is named, also XWayland's in a Wayland session; on Wayland alone the
// program says once on standard error what it cannot do there.
TEST_F(DesktopScenario, Platform) {
    MatrixCell cell(kPlatform);
    const unsigned long cost = start("[Window]\r\nAlwaysOnTop=1\r\n", "Quendal");
    const std::string notice = "Quendal zeichnet seine Fenster über Wayland";
    if (x11().hasXDisplay()) {
        EXPECT_NE(cost, 0u) << "kein Fenster auf der X-Anzeige";
        EXPECT_EQ(runner.standardError().find(notice), std::string::npos) << runner.standardError();
        cell.value("xcb");
        cell.note("not on the X display");
    } else {
        EXPECT_TRUE(
            waitUntil([&] { return runner.standardError().find(notice) != std::string::npos; }, kTimeout));
        const std::string all = runner.standardError();
        EXPECT_EQ(all.find(notice), all.rfind(notice)) << "said more than once";
        cell.value("wayland");
        cell.note("no notice on standard error");
    }
}

TEST_F(DesktopScenario, StaysOnTopOfAWindowRaisedLater) {
    MatrixCell cell(kStaysOnTop);
    cell.limit(limitOf(desktop(), kStaysOnTop));
    if (!x11().hasXDisplay()) {
        cell.cannot(kWaylandOnly);
        return;
    }
    const unsigned long cost = start("[Window]\r\nAlwaysOnTop=1\r\n", "Quendal");
    ASSERT_NE(cost, 0u);
    const unsigned long other = terminal(runner.home() / "typed.txt");
    ASSERT_NE(other, 0u);
    std::this_thread::sleep_for(kSettle);
    EXPECT_TRUE(waitUntil([&] { return x11().staysAbove(cost) && x11().isAbove(cost, other); },
                          patience(desktop(), kStaysOnTop)))
        << "below the window raised later";
    cell.note("below the window raised later");
}

// The frame's top-left corner stands at the stored place, and the close writes the place back unchanged.
TEST_F(DesktopScenario, StoredPosition) {
    MatrixCell cell(kStoredPosition);
    cell.limit(limitOf(desktop(), kStoredPosition));
    const unsigned long cost = start("[Window]\r\nTop=200\r\nLeft=300\r\n", "Quendal", !x11().hasXDisplay());
    if (x11().hasXDisplay()) {
        ASSERT_NE(cost, 0u);
        // The window manager may map the window first and move it to its place afterwards.
        int left = 0;
        int top = 0;
        bool framed = false;
        const auto atStoredPlace = [&] {
            const std::optional<WindowGeometry> g = x11().geometry(cost);
            if (!g) {
                return false;
            }
            left = g->x - g->frameLeft;
            top = g->y - g->frameTop;
            framed = g->frameLeft + g->frameTop > 0;
            // A window manager that does not tell its frame (weston's): the client lies within the frame's
            // border and caption bar below the stored corner.
            return framed ? left == 300 && top == 200
                          : left >= 300 && left <= 300 + 16 && top >= 200 && top <= 200 + 48;
        };
        EXPECT_TRUE(waitUntil(atStoredPlace, patience(desktop(), kStoredPosition)))
            << "(" << left << "," << top << ")" << (framed ? "" : " without frame extents");
        cell.note("(" + std::to_string(left) + "," + std::to_string(top) + ")");
    } else {
        cell.cannot(limitOf(desktop(), kStoredPosition));
        // The compositor has shown the window once its surface enters the output.
        EXPECT_TRUE(waitUntil(
            [&] {
                static const std::regex entered(R"(wl_surface@[0-9]+\.enter\()");
                return std::regex_search(runner.standardError(), entered);
            },
            kTimeout))
            << "not shown";
    }
    ASSERT_TRUE(stopProgram());
    const std::string ini = readFile(runner.home() / "quendal.INI");
    if (iniValue(ini, "Left") != "300" || iniValue(ini, "Top") != "200") {
        cell.note("written (" + iniValue(ini, "Left") + "," + iniValue(ini, "Top") + ")");
    }
    EXPECT_EQ(iniValue(ini, "Top"), "200");
    EXPECT_EQ(iniValue(ini, "Left"), "300");
}

// "&Minimieren" in the popup menu minimises the window, the caption then carries the state, also as the
// icon name that taskbars show; restoring it (as a taskbar does, with an activation request) gives back the
// plain caption and the place on top. Where the window manager refuses, the caption stays.
TEST_F(DesktopScenario, MinimiseFromTheMenuAndRestore) {
    if (!x11().hasXDisplay()) {
        MatrixCell cell(kMinimise);
        cell.cannot(limitOf(desktop(), kMinimise));
        MatrixCell iconName(kIconName);
        iconName.notApplicable("no icon names on Wayland");
        return;
    }
    const unsigned long cost = start("[Window]\r\nAlwaysOnTop=1\r\n[Options]\r\nCOM-Port=1\r\n", "COM 1");
    ASSERT_NE(cost, 0u);
    std::string iconNameMinimised; // what a taskbar shows of the minimised window
    bool minimisedOnce = false;
    {
        MatrixCell cell(kMinimise);
        cell.limit(limitOf(desktop(), kMinimise));
        // The border asks for no minimise button: the window manager is offered a minimise only while the
        // window asks for one and while it is minimised.
        EXPECT_FALSE(offersMinimise(cost));
        ASSERT_TRUE(chooseFromPopupMenu(x11(), cost, "m", kTimeout));
        const bool done = waitUntilMinimised(cost, true, patience(desktop(), kMinimise));
        if (!done) {
            const bool captionChanged = caption(cost) != quoted("COM 1");
            cell.note(captionChanged ? "refused, caption changes anyway" : "refused, the caption stays");
            EXPECT_FALSE(captionChanged) << "the caption follows the window's state";
            ADD_FAILURE() << "nicht minimiert";
        } else {
            minimisedOnce = true;
            // The program hears of the state after the window manager has set it.
            EXPECT_TRUE(waitUntil([&] { return caption(cost) == quoted("COM 1: OFFLINE"); }, kTimeout))
                << caption(cost);
            iconNameMinimised = x11().waitForProperty(
                cost, "_NET_WM_ICON_NAME",
                [](const std::string& name) { return name == quoted("COM 1: OFFLINE"); }, kTimeout);
            x11().tool({"xdotool", "windowactivate", hexWindow(cost)});
            EXPECT_TRUE(waitUntilMinimised(cost, false, kTimeout)) << "not restored";
            EXPECT_TRUE(waitUntil([&] { return caption(cost) == quoted("COM 1"); }, kTimeout))
                << caption(cost);
            EXPECT_TRUE(waitUntil([&] { return x11().staysAbove(cost); }, kTimeout))
                << "restored, not on top";
            EXPECT_TRUE(waitUntil([&] { return !offersMinimise(cost); }, kTimeout))
                << "a minimise button again";
            cell.note("restored: " + caption(cost));
        }
    }
    MatrixCell iconName(kIconName);
    if (minimisedOnce) {
        EXPECT_EQ(iconNameMinimised, quoted("COM 1: OFFLINE"));
        iconName.note("icon name " + iconNameMinimised);
    } else {
        EXPECT_EQ(x11().property(cost, "_NET_WM_ICON_NAME"), caption(cost));
        iconName.notApplicable("never minimised; the icon name is the caption");
    }
}

// A call's selection window comes up above the terminal the user types in, without taking the keyboard
// from it: what is typed meanwhile arrives in the terminal. The window goes after its countdown.
TEST_F(DesktopScenario, SelectionWindowDuringACall) {
    if (!x11().hasXDisplay()) {
        MatrixCell cell(kSelectionKeyboard);
        cell.cannot(limitOf(desktop(), kSelectionKeyboard));
        MatrixCell gone(kSelectionGone);
        gone.notApplicable("not looked at without an X display");
        return;
    }
    runner.setModem("open=1");
    ASSERT_NE(start("[Options]\r\nCOM-Port=2\r\nCD-Delay=0\r\nWaitForTime=50\r\n", "COM 2"), 0u);
    const std::filesystem::path typed = runner.home() / "typed.txt";
    const unsigned long other = terminal(typed);
    ASSERT_NE(other, 0u);
    unsigned long selection = 0;
    {
        MatrixCell cell(kSelectionKeyboard);
        cell.limit(limitOf(desktop(), kSelectionKeyboard));
        selection = callShowsSelection();
        ASSERT_NE(selection, 0u);
        std::this_thread::sleep_for(kSettle);
        cell.note(x11().activeWindow() == other ? "keys lost" : "takes the keyboard");
        EXPECT_EQ(x11().activeWindow(), other) << "the selection took the keyboard";
        EXPECT_TRUE(waitUntil([&] { return x11().staysAbove(selection) && x11().isAbove(selection, other); },
                              patience(desktop(), kSelectionKeyboard)))
            << "the selection is not on top";
        x11().input({"type", "--delay", "20", "atdt0815"});
        x11().input({"key", "Return"});
        EXPECT_TRUE(
            waitUntil([&] { return readFile(typed).find("atdt0815\n") != std::string::npos; }, kTimeout))
            << "typed: " << readFile(typed);
    }
    MatrixCell gone(kSelectionGone);
    EXPECT_TRUE(x11().waitUntilGone("^Verbindungziel: ", milliseconds(9000)));
    gone.note("still shown");
}

// After the window manager minimised one call's selection window, the next call's comes up normal, above
// the terminal.
TEST_F(DesktopScenario, NextSelectionAfterTheWindowManagerMinimisedOne) {
    MatrixCell cell(kNextSelection);
    if (!x11().hasXDisplay()) {
        cell.notApplicable("no window manager's minimise on Wayland");
        return;
    }
    runner.setModem("open=1");
    ASSERT_NE(start("[Options]\r\nCOM-Port=2\r\nCD-Delay=0\r\nWaitForTime=99\r\n", "COM 2"), 0u);
    const unsigned long first = callShowsSelection();
    ASSERT_NE(first, 0u);
    x11().tool({"xdotool", "windowminimize", hexWindow(first)});
    if (!waitUntilMinimised(first, true, milliseconds(3000))) {
        cell.notApplicable("the window manager does not minimise it");
        runner.setModem("open=1");
        return;
    }
    // The carrier drops during the selection: the call ends without a charge, and its window is hidden.
    runner.setModem("open=1");
    EXPECT_TRUE(x11().waitUntilGone("^Verbindungziel: ", kTimeout));
    EXPECT_TRUE(
        waitUntil([&] { return runner.run({"--status"}).standardOutput.starts_with("Offline"); }, kTimeout))
        << "the call does not end";
    const unsigned long other = terminal(runner.home() / "typed.txt");
    ASSERT_NE(other, 0u);
    const unsigned long next = callShowsSelection();
    ASSERT_NE(next, 0u) << "die Auswahl erscheint nicht oder nur minimiert";
    std::this_thread::sleep_for(kSettle);
    EXPECT_FALSE(minimised(next));
    EXPECT_EQ(x11().property(next, "_NET_WM_STATE").find("_NET_WM_STATE_HIDDEN"), std::string::npos);
    EXPECT_TRUE(waitUntil([&] { return x11().isAbove(next, other); }, kTimeout)) << "below the terminal";
    cell.note("minimised");
}

// Stay-on-top switched off and on in the settings dialog, and the only panel unchecked (the window shrinks
// to its caption bar) and checked again: the window stays on top throughout.
TEST_F(DesktopScenario, StayOnTopToggledAndThePanelsUncheckedAndCheckedAgain) {
    MatrixCell cell(kToggled);
    cell.limit(limitOf(desktop(), kToggled));
    if (!x11().hasXDisplay()) {
        cell.cannot(kWaylandOnly);
        return;
    }
    const unsigned long cost = start("[Window]\r\nAlwaysOnTop=1\r\nActivePage=Ansicht\r\n[Sensors]\r\n"
                                     "TotalAmount=0\r\nTimeRemaining=0\r\nCD-Status=0\r\nChargeTime=0\r\n"
                                     "StatusLEDs=0\r\n",
                                     "Quendal");
    ASSERT_NE(cost, 0u);
    const unsigned long other = terminal(runner.home() / "typed.txt");
    ASSERT_NE(other, 0u);
    const unsigned long dialog = openSettingsDialog(x11(), cost, kTimeout);
    ASSERT_NE(dialog, 0u);
    const auto pressInDialog = [&](const char* keys) {
        ASSERT_TRUE(x11().activate(dialog));
        x11().input({"key", keys});
    };
    const auto onTop = [&] {
        return x11().activate(other) &&
               waitUntil([&] { return x11().isAbove(cost, other) && x11().staysAbove(cost); },
                         patience(desktop(), kToggled));
    };
    const auto clientHeight = [&] {
        const std::optional<WindowGeometry> g = x11().geometry(cost);
        return g ? g->height : -1;
    };
    // Alt+I: "  &Immer im Vordergrund (falls sichtbar)", off and on again.
    pressInDialog("alt+i");
    EXPECT_TRUE(x11()
                    .waitForProperty(
                        cost, "_NET_WM_STATE",
                        [](const std::string& state) {
                            return state.find("_NET_WM_STATE_ABOVE") == std::string::npos;
                        },
                        kTimeout)
                    .find("_NET_WM_STATE_ABOVE") == std::string::npos);
    pressInDialog("alt+i");
    EXPECT_TRUE(onTop()) << "not on top after stay-on-top was switched on again";
    // Alt+E: "  &Einzelkosten der Verbindung", the one panel shown.
    pressInDialog("alt+e");
    EXPECT_TRUE(waitUntil([&] { return clientHeight() == 1; }, kTimeout)) << clientHeight();
    pressInDialog("alt+e");
    EXPECT_TRUE(waitUntil([&] { return clientHeight() == 19; }, kTimeout)) << clientHeight();
    EXPECT_TRUE(onTop()) << "not on top after the panels came back";
    cell.note("loses its place on top");
}

} // namespace
} // namespace quendal::testing

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost window's "&Minimieren" on a real X server (Xvfb) whose window manager, played by the test, offers
// the minimise late, as mutter does after it has read the new hints: the request reaches the window system
// only once the window's _NET_WM_ALLOWED_ACTIONS offers it.

#include "program_runner.h"
#include "session_processes.h"
#include "support/wait_until.h"
#include "x11_program_windows.h"
#include "x11_session.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTimeout{10000};

class MinimiseRequestOnX11 : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!x11.available() || !haveProgram("xev")) {
            GTEST_SKIP() << "Xvfb, xprop, xwininfo, xdotool oder xev fehlen";
        }
        ASSERT_TRUE(x11.ready()) << x11.failure();
        runner.installTariff();
    }

    void TearDown() override {
        stop(watcher_);
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            runner.waitForExit(pid_, kTimeout);
        }
    }

    // The one action the window manager offers for the window (xprop sets no list of atoms).
    void offer(unsigned long window, const std::string& action) const {
        x11.tool({"xprop", "-id", hexWindow(window), "-f", "_NET_WM_ALLOWED_ACTIONS", "32a", "-set",
                  "_NET_WM_ALLOWED_ACTIONS", action});
    }

    // Records the requests to the window manager (the client messages to the root window) in `requests`,
    // once the recording runs.
    bool recordRequests() {
        const int out = ::open(requests.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        watcher_ =
            spawn({"xev", "-root", "-event", "structure", "-event", "property"}, x11.environment(), out);
        ::close(out);
        // A change on the root window that xev reports shows that it listens.
        return waitUntil(
            [&] {
                x11.tool({"xprop", "-root", "-f", "QUENDAL_TEST", "8s", "-set", "QUENDAL_TEST", "ready"});
                return readFile(requests).find("QUENDAL_TEST") != std::string::npos;
            },
            kTimeout, milliseconds(100));
    }

    // Starts the program and returns its cost window, for which the window manager offers no minimise,
    // once the requests are recorded; 0 when that fails.
    unsigned long startWithoutMinimiseOffered() {
        writeFile(runner.home() / "quendal.INI", "[Options]\r\nCOM-Port=1\r\n");
        pid_ = runner.start({"--simulate"}, x11.environment());
        const std::vector<unsigned long> windows = x11.waitForWindows("^COM 1$", kTimeout);
        if (windows.size() != 1) {
            return 0;
        }
        offer(windows.front(), "_NET_WM_ACTION_CLOSE");
        return recordRequests() ? windows.front() : 0;
    }

    // Whether the window was asked to be minimised (ICCCM's WM_CHANGE_STATE, which Qt sends).
    bool minimiseRequested() const { return readFile(requests).find("WM_CHANGE_STATE") != std::string::npos; }

    X11Session x11{false};
    ProgramRunner runner;
    pid_t pid_ = -1;
    std::filesystem::path requests = runner.home() / "requests.txt";

  private:
    pid_t watcher_ = -1;
};

TEST_F(MinimiseRequestOnX11, WaitsUntilTheWindowManagerOffersTheMinimise) {
    const unsigned long cost = startWithoutMinimiseOffered();
    ASSERT_NE(cost, 0u);
    ASSERT_TRUE(chooseFromPopupMenu(x11, cost, "m", kTimeout));
    // Well past the half second the request once waited at most, and still nothing asked.
    std::this_thread::sleep_for(milliseconds(1500));
    EXPECT_FALSE(minimiseRequested()) << "asked before the window manager offers it";

    offer(cost, "_NET_WM_ACTION_MINIMIZE");
    EXPECT_TRUE(waitUntil([&] { return minimiseRequested(); }, kTimeout)) << readFile(requests);
}

// A window manager that never offers the minimise is asked all the same, after a few seconds (it may
// refuse; the caption then stays).
TEST_F(MinimiseRequestOnX11, AsksAWindowManagerThatNeverOffersTheMinimiseInTheEnd) {
    const unsigned long cost = startWithoutMinimiseOffered();
    ASSERT_NE(cost, 0u);
    ASSERT_TRUE(chooseFromPopupMenu(x11, cost, "m", kTimeout));
    EXPECT_TRUE(waitUntil([&] { return minimiseRequested(); }, kTimeout)) << readFile(requests);
}

} // namespace
} // namespace quendal::testing

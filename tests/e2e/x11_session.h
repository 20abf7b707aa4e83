// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A private X display for the end-to-end tests that need a real window system: Xvfb on a free display
// number, optionally with the openbox window manager, and the X tools (xprop, xwininfo, xdotool) to look
// at and drive the windows on it.

#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quendal::testing {

struct CommandResult {
    int status = -1; // the exit status; -1 when the command could not run or did not end in time
    std::string output;
};

// Runs a program (looked up in PATH) with the environment plus `env`, and collects its standard output.
CommandResult runCommand(const std::vector<std::string>& argv,
                         const std::map<std::string, std::string>& env = {},
                         std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

// Whether a program is found in PATH.
bool haveProgram(const std::string& name);

struct WindowGeometry {
    int x = 0; // the client area on the screen
    int y = 0;
    int width = 0;
    int height = 0;
    // What the window manager's frame adds on each side (_NET_FRAME_EXTENTS).
    int frameLeft = 0;
    int frameRight = 0;
    int frameTop = 0;
    int frameBottom = 0;
};

class X11Session {
  public:
    // Starts Xvfb, and openbox when asked.
    explicit X11Session(bool windowManager);
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    // Whether the programs it needs are installed.
    bool available() const { return available_; }
    // Whether the display (and its window manager) came up; failure() tells why not.
    bool ready() const { return ready_; }
    const std::string& failure() const { return failure_; }
    // ":N"
    const std::string& display() const { return display_; }
    // The environment a program needs to run on this display with Qt's X11 platform.
    std::map<std::string, std::string> environment() const;

    // Runs an X tool on this display.
    CommandResult tool(const std::vector<std::string>& argv) const;
    // Starts a program on this display in the background; it is ended with the session.
    pid_t startClient(const std::vector<std::string>& argv);
    // Ends a program started with startClient.
    void stopClient(pid_t pid);

    // The visible windows whose title matches the regular expression, waiting up to the timeout for at
    // least one.
    std::vector<unsigned long> waitForWindows(const std::string& titlePattern,
                                              std::chrono::milliseconds timeout) const;
    // Waits until no visible window's title matches; false at the timeout.
    bool waitUntilGone(const std::string& titlePattern, std::chrono::milliseconds timeout) const;
    // The visible windows of a window class (WM_CLASS), menus included.
    std::vector<unsigned long> visibleWindowsOfClass(const std::string& className) const;
    // A property of a window (or of the root window for 0) as xprop prints it after " = ", or "" when
    // it is not set.
    std::string property(unsigned long window, const std::string& name) const;
    // Waits until the property satisfies the predicate; returns its last value.
    template <typename Predicate>
    std::string waitForProperty(unsigned long window, const std::string& name, Predicate predicate,
                                std::chrono::milliseconds timeout) const;
    // Whether the window's _NET_WM_STATE holds _NET_WM_STATE_ABOVE.
    bool staysAbove(unsigned long window) const;
    // The managed windows from bottom to top (_NET_CLIENT_LIST_STACKING).
    std::vector<unsigned long> stacking() const;
    // Whether `upper` lies above `lower` in the window manager's stacking order.
    bool isAbove(unsigned long upper, unsigned long lower) const;
    unsigned long activeWindow() const;
    bool isViewable(unsigned long window) const;
    std::optional<WindowGeometry> geometry(unsigned long window) const;
    // Activates a window and waits until the window manager has made it the active one.
    bool activate(unsigned long window) const;
    // Saves the window as the user sees it, with its frame, as a PNG.
    bool grab(unsigned long window, const std::filesystem::path& file) const;

  private:
    std::string startServer();
    std::string startWindowManager();
    void stopAll();
    bool waitUntilManaged(std::chrono::milliseconds timeout) const;

    TempDir home_;
    std::string display_;
    pid_t server_ = -1;
    std::vector<pid_t> clients_;
    bool available_ = false;
    bool ready_ = false;
    std::string failure_;
};

std::string hexWindow(unsigned long window);

template <typename Predicate>
std::string X11Session::waitForProperty(unsigned long window, const std::string& name, Predicate predicate,
                                        std::chrono::milliseconds timeout) const {
    std::string value;
    waitUntil(
        [&] {
            value = property(window, name);
            return predicate(value);
        },
        timeout);
    return value;
}

} // namespace quendal::testing

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A private desktop for the end-to-end tests that need a real window system, and the X tools (xprop,
// xwininfo, xdotool) to look at and drive the windows on it: Xvfb on a free display number, alone or with a
// window manager (openbox, xfwm4, mutter), or a Wayland compositor (weston, mutter) in a window on Xvfb,
// with XWayland or without it.

#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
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

enum class Desktop {
    Bare,           // Xvfb alone, no window manager
    Openbox,        // on Xvfb
    Xfwm4,          // on Xvfb
    MutterX11,      // on Xvfb
    WestonXwayland, // weston's X11 backend on Xvfb, with XWayland
    MutterWayland,  // mutter nested on Xvfb as a Wayland compositor, with XWayland
    WestonOnly,     // weston without XWayland: no X display at all
};

// The desktops by the names the desktop matrix uses ("openbox", "xfwm4", "mutter-x11", "weston",
// "mutter-wayland", "weston-only").
std::optional<Desktop> desktopNamed(std::string_view name);
// The programs a desktop needs besides Xvfb and the X tools.
std::vector<std::string> desktopPrograms(Desktop desktop);

// What a program started on the desktop finds in its environment, as a session of that desktop sets it;
// no Qt platform is chosen.
struct SessionEnvironment {
    std::map<std::string, std::string> set;
    std::vector<std::string> unset;
};

class X11Session {
  public:
    // Starts Xvfb, and openbox when asked.
    explicit X11Session(bool windowManager);
    explicit X11Session(Desktop desktop);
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
    // The environment of a program started in this desktop's session.
    SessionEnvironment sessionEnvironment() const;
    Desktop desktop() const { return desktop_; }
    // Whether the desktop has an X display (every one but Wayland alone).
    bool hasXDisplay() const { return !display_.empty(); }
    // Whether the windows are drawn by a Wayland compositor.
    bool wayland() const { return !wayland_.empty(); }

    // Runs an X tool on this display.
    CommandResult tool(const std::vector<std::string>& argv) const;
    // Runs xdotool where the desktop takes its input: on this display, or for a compositor in a window on
    // Xvfb, on that Xvfb, whose pointer and keyboard the compositor takes as its own.
    CommandResult input(const std::vector<std::string>& arguments) const;
    // Clicks a mouse button at a point of the screen.
    void click(int x, int y, int button) const;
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
    // Saves the whole screen as the user sees it (for a compositor, its output) as a PNG.
    bool grabScreen(const std::filesystem::path& file) const;

  private:
    std::string startServer();
    std::string startDesktop();
    std::string startWindowManager(const std::string& name, const std::vector<std::string>& command);
    std::string startWeston(bool xwayland);
    std::string startMutterWayland();
    // Starts a program of the desktop in a process group of its own, ended with the session.
    pid_t startGroup(const std::vector<std::string>& command, const std::map<std::string, std::string>& env);
    // The environment of the desktop's own programs: a home of their own, the runtime directory.
    std::map<std::string, std::string> desktopEnvironment(const std::string& display) const;
    void stopAll();
    bool waitUntilManaged(std::chrono::milliseconds timeout) const;
    // The window's ancestor that is a child of the root window: its frame, or the window itself.
    unsigned long topLevelOf(unsigned long window) const;

    Desktop desktop_ = Desktop::Bare;
    TempDir home_;
    TempDir runtime_;          // the compositor's XDG_RUNTIME_DIR (mode 0700)
    std::string display_;      // where the windows are: Xvfb's display, or XWayland's
    std::string inputDisplay_; // where input goes and the screen is seen: Xvfb's display
    std::string xauthority_;   // XWayland's authority file, where it needs one
    std::string wayland_;      // the compositor's socket, as an absolute path
    pid_t server_ = -1;
    std::vector<pid_t> clients_;
    std::vector<pid_t> groups_;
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

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktops of the window tests: a window manager on Xvfb, or a Wayland compositor in a window on Xvfb
// (it takes Xvfb's pointer and keyboard as its own, and its output is what Xvfb's screen shows).

#include "session_processes.h"
#include "support/wait_until.h"
#include "x11_session.h"

#include <array>
#include <regex>
#include <sstream>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kStartTimeout{15000};
// The compositor's socket, in its own runtime directory.
constexpr const char* kWaylandSocket = "wayland-quendal";
// The compositors' output fills Xvfb's screen of 1024 by 768 pixels.
constexpr const char* kOutputWidth = "1024";
constexpr const char* kOutputHeight = "768";

struct DesktopName {
    Desktop desktop;
    const char* name;
};
constexpr std::array kDesktopNames{
    DesktopName{Desktop::Openbox, "openbox"},
    DesktopName{Desktop::Xfwm4, "xfwm4"},
    DesktopName{Desktop::MutterX11, "mutter-x11"},
    DesktopName{Desktop::WestonXwayland, "weston"},
    DesktopName{Desktop::MutterWayland, "mutter-wayland"},
    DesktopName{Desktop::WestonOnly, "weston-only"},
};

// The value of NAME=value in the lines of an environment listing.
std::string listedValue(const std::string& listing, const std::string& name) {
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(name + "=")) {
            return line.substr(name.size() + 1);
        }
    }
    return "";
}

// Whether a Wayland client on the compositor's socket is told of a shell for its windows and of an output:
// weston-info (weston's own) asks for the globals and waits for the answer.
bool compositorOffersWindows(std::map<std::string, std::string> env) {
    env["WAYLAND_DISPLAY"] = kWaylandSocket;
    const CommandResult info = runCommand({"weston-info"}, env, milliseconds(5000));
    return info.status == 0 && info.output.find("xdg_wm_base") != std::string::npos &&
           info.output.find("interface: 'wl_output'") != std::string::npos;
}

} // namespace

std::optional<Desktop> desktopNamed(std::string_view name) {
    for (const DesktopName& entry : kDesktopNames) {
        if (name == entry.name) {
            return entry.desktop;
        }
    }
    return std::nullopt;
}

std::vector<std::string> desktopPrograms(Desktop desktop) {
    switch (desktop) {
    case Desktop::Bare:
        return {};
    case Desktop::Openbox:
        return {"openbox"};
    case Desktop::Xfwm4:
        return {"xfwm4", "dbus-run-session"};
    case Desktop::MutterX11:
        return {"mutter", "dbus-run-session"};
    case Desktop::WestonXwayland:
        return {"weston", "weston-info", "Xwayland"};
    case Desktop::MutterWayland:
        return {"mutter", "dbus-run-session", "Xwayland"};
    case Desktop::WestonOnly:
        return {"weston", "weston-info"};
    }
    return {};
}

std::map<std::string, std::string> X11Session::desktopEnvironment(const std::string& display) const {
    // The desktop keeps its configuration, caches and session files in a home of its own.
    return {{"DISPLAY", display},
            {"XAUTHORITY", ""},
            {"WAYLAND_DISPLAY", ""},
            {"QT_QPA_PLATFORM", ""},
            {"HOME", home_.path().string()},
            {"XDG_CONFIG_HOME", (home_ / "config").string()},
            {"XDG_CACHE_HOME", (home_ / "cache").string()},
            {"XDG_DATA_HOME", (home_ / "data").string()},
            {"XDG_RUNTIME_DIR", runtime_.path().string()}};
}

pid_t X11Session::startGroup(const std::vector<std::string>& command,
                             const std::map<std::string, std::string>& env) {
    std::vector<std::string> argv{"setsid"};
    argv.insert(argv.end(), command.begin(), command.end());
    const pid_t pid = spawn(argv, env, -1, (home_ / "desktop.log").string());
    if (pid > 0) {
        groups_.push_back(pid);
    }
    return pid;
}

std::string X11Session::startDesktop() {
    switch (desktop_) {
    case Desktop::Bare:
        return "";
    case Desktop::Openbox:
        return startWindowManager("openbox", {"openbox"});
    case Desktop::Xfwm4:
        return startWindowManager(
            "xfwm4", {"dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"});
    case Desktop::MutterX11:
        return startWindowManager("mutter", {"dbus-run-session", "--", "mutter", "--x11", "--sm-disable"});
    case Desktop::WestonXwayland:
        return startWeston(true);
    case Desktop::MutterWayland:
        return startMutterWayland();
    case Desktop::WestonOnly:
        return startWeston(false);
    }
    return "";
}

std::string X11Session::startWindowManager(const std::string& name, const std::vector<std::string>& command) {
    if (startGroup(command, desktopEnvironment(display_)) < 0) {
        return name + " startet nicht";
    }
    if (!waitUntilManaged(kStartTimeout)) {
        return name + " übernimmt " + display_ + " nicht";
    }
    return "";
}

std::string X11Session::startWeston(bool xwayland) {
    const std::filesystem::path log = home_ / "weston.log";
    std::vector<std::string> command{"weston",
                                     "--backend=x11-backend.so",
                                     std::string("--socket=") + kWaylandSocket,
                                     std::string("--width=") + kOutputWidth,
                                     std::string("--height=") + kOutputHeight,
                                     "--idle-time=0",
                                     "--log=" + log.string()};
    if (xwayland) {
        command.emplace_back("--xwayland");
    }
    const std::map<std::string, std::string> env = desktopEnvironment(inputDisplay_);
    if (startGroup(command, env) < 0) {
        return "weston startet nicht";
    }
    const std::filesystem::path socket = runtime_ / kWaylandSocket;
    if (!waitUntil([&] { return std::filesystem::exists(socket); }, kStartTimeout)) {
        return "weston öffnet keinen Wayland-Socket";
    }
    // The socket comes before the shell and the output: weston is ready once a client is told of both.
    if (!waitUntil([&] { return compositorOffersWindows(env); }, kStartTimeout)) {
        return "weston nimmt keine Fenster an";
    }
    wayland_ = socket.string();
    display_.clear();
    if (!xwayland) {
        return "";
    }
    // weston names the display on which it offers XWayland in its log; XWayland starts with its first
    // client.
    static const std::regex listening("xserver listening on display (:[0-9]+)");
    std::smatch match;
    std::string text;
    if (!waitUntil(
            [&] {
                text = readFile(log);
                return std::regex_search(text, match, listening);
            },
            kStartTimeout)) {
        return "weston bietet kein XWayland an";
    }
    display_ = match[1].str();
    if (!waitUntilManaged(kStartTimeout)) {
        return "weston übernimmt die XWayland-Anzeige " + display_ + " nicht";
    }
    return "";
}

std::string X11Session::startMutterWayland() {
    // mutter hands the displays it offers (its Wayland socket, XWayland's display and authority file) to
    // the program it starts: here one that writes them down and waits.
    const std::filesystem::path listing = home_ / "mutter-session.env";
    std::map<std::string, std::string> env = desktopEnvironment(inputDisplay_);
    env["MUTTER_DEBUG_DUMMY_MODE_SPECS"] = std::string(kOutputWidth) + "x" + kOutputHeight;
    if (startGroup({"dbus-run-session", "--", "mutter", "--nested", "--wayland", "--wayland-display",
                    kWaylandSocket, "--", "sh", "-c",
                    "env > \"$0.part\" && mv \"$0.part\" \"$0\" && exec sleep 100000", listing.string()},
                   env) < 0) {
        return "mutter startet nicht";
    }
    const std::string text = awaitFile(listing, kStartTimeout);
    display_ = listedValue(text, "DISPLAY");
    xauthority_ = listedValue(text, "XAUTHORITY");
    if (display_.empty()) {
        return "mutter bietet kein XWayland an";
    }
    wayland_ = (runtime_ / kWaylandSocket).string();
    if (!waitUntilManaged(kStartTimeout)) {
        return "mutter übernimmt die XWayland-Anzeige " + display_ + " nicht";
    }
    return "";
}

} // namespace quendal::testing

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11_session.h"

#include "session_processes.h"
#include "support/wait_until.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// Starts an Xvfb server with a desktop on it, then operates and inspects windows by running
// xdotool, xprop and xwininfo and parsing what they print. Windows are queried on display_, while
// input and screenshots go to inputDisplay_; the two are equal after startServer() and differ
// where a compositor runs in a window on Xvfb. A session is usable only once the constructor has
// set ready_. Queries mostly report a failed tool as an empty or zero result rather than as an
// error.
constexpr milliseconds kStartTimeout{10000};

// Collects every number in the text, hexadecimal with 0x or else decimal, since base 0 lets stoul
// go by the prefix. It therefore also serves for lists that are not windows, such as the four
// frame widths "1, 1, 20, 5".
std::vector<unsigned long> parseWindowList(const std::string& text) {
    std::vector<unsigned long> windows;
    static const std::regex number("0x[0-9a-fA-F]+|[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator();
         ++it) {
        windows.push_back(std::stoul(it->str(), nullptr, 0));
    }
    return windows;
}

// Reads the number after the first occurrence of the label; strtol skips the blanks and accepts a
// minus sign. A missing label gives 0, which a caller cannot tell from a real 0.
int field(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos
               ? 0
               : static_cast<int>(std::strtol(text.c_str() + at + label.size(), nullptr, 10));
}

} // namespace

std::string hexWindow(unsigned long window) {
    std::ostringstream out;
    out << "0x" << std::hex << window;
    return out.str();
}

// Runs a program to its end and collects its output. When the pipe or the start fails, or the time
// runs out, the status keeps its initial value; output read before a timeout is still returned.
CommandResult runCommand(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                         milliseconds timeout) {
    CommandResult result;
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) {
        return result;
    }
    const pid_t pid = spawn(argv, env, pipe[1]);
    ::close(pipe[1]);
    if (pid < 0) {
        ::close(pipe[0]);
        return result;
    }
    // The end of the output comes only when no write end is open any more, this process's own
    // included, which is why that one is closed before reading.
    const bool ended = readUntilEnd(pipe[0], result.output, Clock::now() + timeout);
    ::close(pipe[0]);
    // The child may still be running here, and the waitpid below would block on it.
    if (!ended) {
        stop(pid);
        return result;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A program that exits with 3 gives 3; one ended by a signal has no exit code and gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool haveProgram(const std::string& name) {
    // The name is passed as $0 instead of being pasted into the script, so the shell does not
    // interpret its characters.
    return runCommand({"sh", "-c", "command -v \"$0\"", name}).status == 0;
}

X11Session::X11Session(bool windowManager) : X11Session(windowManager ? Desktop::Openbox : Desktop::Bare) {}

X11Session::X11Session(Desktop desktop) : desktop_(desktop) {
    const std::vector<std::string> programs = desktopPrograms(desktop);
    // If one program is missing, nothing is started and ready_ is not set, so a test asks
    // available() before it treats a session that is not ready as a failure.
    available_ = haveProgram("Xvfb") && haveProgram("xprop") && haveProgram("xdotool") &&
                 haveProgram("xwininfo") && haveProgram("setsid") &&
                 std::all_of(programs.begin(), programs.end(), haveProgram);
    if (!available_) {
        return;
    }
    // A start that fails under heavy load is tried again with a fresh server.
    for (int attempt = 0; attempt < 3 && !ready_; ++attempt) {
        // The desktop is started only on a running server. stopAll() clears up after a failed
        // attempt before the next one, and failure_ keeps the reason of the last.
        failure_ = startServer();
        if (failure_.empty()) {
            failure_ = startDesktop();
        }
        ready_ = failure_.empty();
        if (!ready_) {
            stopAll();
        }
    }
}

std::string X11Session::startServer() {
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) {
        return "keine Pipe für Xvfb";
    }
    // Xvfb picks a free display number itself and writes it to the pipe once it accepts clients; only the
    // pipe's write end is inherited.
    ::fcntl(pipe[1], F_SETFD, 0);
    // The option names the descriptor by its number, so the write end has to stay open under that
    // number in the new program. The screen size is repeated in click() and grabScreen(), which
    // must change with it.
    server_ = spawn(
        {"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
        {}, -1);
    ::close(pipe[1]);
    std::string number;
    readUntilEnd(pipe[0], number, Clock::now() + kStartTimeout, true);
    ::close(pipe[0]);
    // A number without its line end counts as no answer, because it could be cut short: "9" of
    // "99\n". The complete line gives the display ":99".
    if (server_ < 0 || number.find('\n') == std::string::npos) {
        return "Xvfb nennt keine Anzeige";
    }
    display_ = ":" + number.substr(0, number.find('\n'));
    inputDisplay_ = display_;
    return "";
}

// Stops what depends on the server before the server itself, the newest first. The lists are
// emptied so that a retry or the destructor does not stop the same processes again.
void X11Session::stopAll() {
    for (auto it = clients_.rbegin(); it != clients_.rend(); ++it) {
        stop(*it);
    }
    clients_.clear();
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
        stop(*it, true);
    }
    groups_.clear();
    stop(server_);
    server_ = -1;
    xauthority_.clear();
    wayland_.clear();
}

X11Session::~X11Session() {
    stopAll();
}

// For the tools and clients: the empty WAYLAND_DISPLAY overrides an inherited one, and Qt programs
// are held to X11.
std::map<std::string, std::string> X11Session::environment() const {
    return {{"DISPLAY", display_},
            {"QT_QPA_PLATFORM", "xcb"},
            {"XAUTHORITY", xauthority_},
            {"WAYLAND_DISPLAY", ""}};
}

// For a program that should find its session as on a real desktop: Qt chooses its platform itself,
// and a variable without a value is removed rather than set to an empty string, unlike in
// environment().
SessionEnvironment X11Session::sessionEnvironment() const {
    SessionEnvironment env;
    env.set["XDG_SESSION_TYPE"] = wayland() ? "wayland" : "x11";
    env.unset.emplace_back("QT_QPA_PLATFORM");
    const auto setOrUnset = [&env](const char* name, const std::string& value) {
        if (value.empty()) {
            env.unset.emplace_back(name);
        } else {
            env.set[name] = value;
        }
    };
    setOrUnset("DISPLAY", display_);
    setOrUnset("XAUTHORITY", xauthority_);
    setOrUnset("WAYLAND_DISPLAY", wayland_);
    return env;
}

CommandResult X11Session::tool(const std::vector<std::string>& argv) const {
    return runCommand(argv, environment());
}

void X11Session::click(int x, int y, int button) const {
    if (inputDisplay_ == display_) {
        input({"mousemove", std::to_string(x), std::to_string(y), "click", std::to_string(button)});
        return;
    }
    // A compositor in a window on Xvfb follows the pointer's movements, not its jumps: the pointer is pushed
    // into the output's top left corner, then moved by the distance to the point.
    input({"mousemove", "1023", "767"});
    // 4000 is more than the 1024x768 screen measures, so the pointer ends in the corner wherever
    // it was, and x and y then are the distance from there. The "--" keeps xdotool from taking the
    // negative numbers for options.
    input({"mousemove_relative", "--", "-4000", "-4000"});
    input({"mousemove_relative", std::to_string(x), std::to_string(y)});
    input({"click", std::to_string(button)});
}

CommandResult X11Session::input(const std::vector<std::string>& arguments) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::map<std::string, std::string> env = environment();
    // The authority file belongs to display_, so it is not passed on when the input goes to the
    // other server.
    if (inputDisplay_ != display_) {
        env["DISPLAY"] = inputDisplay_;
        env["XAUTHORITY"] = "";
    }
    return runCommand(argv, env);
}

pid_t X11Session::startClient(const std::vector<std::string>& argv) {
    const pid_t pid = spawn(argv, environment(), -1);
    if (pid > 0) {
        clients_.push_back(pid);
    }
    return pid;
}

void X11Session::stopClient(pid_t pid) {
    // Forgotten before it is stopped, so that stopAll() does not later signal a number the system
    // may have given to another process.
    std::erase(clients_, pid);
    stop(pid);
}

bool X11Session::waitUntilManaged(milliseconds timeout) const {
    // A window manager following the EWMH sets this property on the root window, which property()
    // reads for window 0.
    return waitUntil([this] { return !property(0, "_NET_SUPPORTING_WM_CHECK").empty(); }, timeout);
}

// Returns as soon as one visible window matches, so further ones may still be about to appear; the
// list is empty after a timeout. The pattern is a regular expression, so an exact title needs ^
// and $.
std::vector<unsigned long> X11Session::waitForWindows(const std::string& titlePattern,
                                                      milliseconds timeout) const {
    std::vector<unsigned long> windows;
    waitUntil(
        [&] {
            windows =
                parseWindowList(tool({"xdotool", "search", "--onlyvisible", "--name", titlePattern}).output);
            return !windows.empty();
        },
        timeout);
    return windows;
}

// Only visible windows are searched, so one that is merely hidden counts as gone.
bool X11Session::waitUntilGone(const std::string& titlePattern, milliseconds timeout) const {
    return waitUntil(
        [&] {
            return parseWindowList(
                       tool({"xdotool", "search", "--onlyvisible", "--name", titlePattern}).output)
                .empty();
        },
        timeout);
}

std::vector<unsigned long> X11Session::visibleWindowsOfClass(const std::string& className) const {
    return parseWindowList(tool({"xdotool", "search", "--onlyvisible", "--class", className}).output);
}

std::string X11Session::property(unsigned long window, const std::string& name) const {
    const CommandResult result =
        window == 0 ? tool({"xprop", "-root", name}) : tool({"xprop", "-id", hexWindow(window), name});
    // "NAME(TYPE) = value", or "NAME(WINDOW): window id # 0x..."; an unset one reads "NAME:  not found."
    const std::string& text = result.output;
    // The bracket is part of the search because an unset property prints its name without a type
    // and so yields "". From "_NET_ACTIVE_WINDOW(WINDOW): window id # 0x1a00003" the result is
    // "window id # 0x1a00003".
    const std::size_t type = text.find(name + "(");
    const std::size_t typeEnd = type == std::string::npos ? type : text.find(')', type);
    if (result.status != 0 || typeEnd == std::string::npos) {
        return "";
    }
    std::size_t start = typeEnd + 1;
    if (text.compare(start, 3, " = ") == 0) {
        start += 3;
    } else if (text.compare(start, 1, ":") == 0) {
        start += 1;
    }
    std::string value = text.substr(start);
    while (!value.empty() && (value.back() == '\n' || value.back() == ' ')) {
        value.pop_back();
    }
    while (!value.empty() && value.front() == ' ') {
        value.erase(0, 1);
    }
    return value;
}

bool X11Session::staysAbove(unsigned long window) const {
    return property(window, "_NET_WM_STATE").find("_NET_WM_STATE_ABOVE") != std::string::npos;
}

// The EWMH orders this list from the bottom to the top, which isAbove() relies on.
std::vector<unsigned long> X11Session::stacking() const {
    return parseWindowList(property(0, "_NET_CLIENT_LIST_STACKING"));
}

// Climbs from parent to parent until the next one is the root, which leads from a program's window
// to the frame a window manager put around it. At most eight steps are taken, and if xwininfo
// gives no answer the window reached so far is returned.
unsigned long X11Session::topLevelOf(unsigned long window) const {
    static const std::regex parent("Parent window id: (0x[0-9a-fA-F]+)");
    static const std::regex root("Root window id: (0x[0-9a-fA-F]+)");
    for (int depth = 0; depth < 8; ++depth) {
        const std::string tree = tool({"xwininfo", "-tree", "-id", hexWindow(window)}).output;
        std::smatch up;
        std::smatch top;
        if (!std::regex_search(tree, up, parent) || !std::regex_search(tree, top, root) ||
            up[1].str() == top[1].str()) {
            return window;
        }
        window = std::stoul(up[1].str(), nullptr, 16);
    }
    return window;
}

bool X11Session::isAbove(unsigned long upper, unsigned long lower) const {
    std::vector<unsigned long> order = stacking();
    if (order.empty()) {
        // A window manager that keeps no stacking list (weston's): the X server's own order of the frames,
        // which xwininfo lists from the top down.
        const std::string children = tool({"xwininfo", "-root", "-children"}).output;
        // The ids of the root and its parent stand before the word "children" and must not enter
        // the order. min() turns a word not found into an empty rest, where substr would throw.
        order = parseWindowList(children.substr(std::min(children.find("children"), children.size())));
        // Reversed to run from the bottom up like stacking(), so one comparison serves both. This
        // list holds the frames, hence both windows are replaced by theirs.
        std::reverse(order.begin(), order.end());
        upper = topLevelOf(upper);
        lower = topLevelOf(lower);
    }
    const auto up = std::find(order.begin(), order.end(), upper);
    const auto low = std::find(order.begin(), order.end(), lower);
    // False also when either window is not in the list, so it does not prove the opposite order.
    return up != order.end() && low != order.end() && up > low;
}

unsigned long X11Session::activeWindow() const {
    // xfwm4 writes a second value after the window.
    const std::vector<unsigned long> windows = parseWindowList(property(0, "_NET_ACTIVE_WINDOW"));
    return windows.empty() ? 0 : windows.front();
}

bool X11Session::isViewable(unsigned long window) const {
    return tool({"xwininfo", "-id", hexWindow(window)}).output.find("Map State: IsViewable") !=
           std::string::npos;
}

// Position and size are those of the window without its frame; the frame's widths come separately,
// in the EWMH order left, right, top, bottom. Without exactly four values the frame fields keep
// their defaults.
std::optional<WindowGeometry> X11Session::geometry(unsigned long window) const {
    const CommandResult info = tool({"xwininfo", "-id", hexWindow(window)});
    if (info.status != 0) {
        return std::nullopt;
    }
    WindowGeometry g;
    g.x = field(info.output, "Absolute upper-left X:");
    g.y = field(info.output, "Absolute upper-left Y:");
    g.width = field(info.output, "Width:");
    g.height = field(info.output, "Height:");
    const std::vector<unsigned long> extents = parseWindowList(property(window, "_NET_FRAME_EXTENTS"));
    if (extents.size() == 4) {
        g.frameLeft = static_cast<int>(extents[0]);
        g.frameRight = static_cast<int>(extents[1]);
        g.frameTop = static_cast<int>(extents[2]);
        g.frameBottom = static_cast<int>(extents[3]);
    }
    return g;
}

bool X11Session::activate(unsigned long window) const {
    tool({"xdotool", "windowactivate", hexWindow(window)});
    if (waitUntil([&] { return activeWindow() == window; }, milliseconds(3000))) {
        return true;
    }
    // A window manager that takes no activation request from a program (weston's): a click into the
    // window, as the user would.
    const std::optional<WindowGeometry> g = geometry(window);
    if (!g) {
        return false;
    }
    // Four pixels inside the window's own area, past the frame; the click also reaches whatever
    // the program has there.
    click(g->x + 4, g->y + 4, 1);
    return waitUntil([&] { return activeWindow() == window; }, kStartTimeout);
}

bool X11Session::grabScreen(const std::filesystem::path& file) const {
    std::map<std::string, std::string> env = environment();
    env["DISPLAY"] = inputDisplay_;
    env["XAUTHORITY"] = "";
    return runCommand({QUENDAL_SCREEN_GRAB, file.string(), "0", "0", "1024", "768"}, env).status == 0 &&
           std::filesystem::exists(file);
}

bool X11Session::grab(unsigned long window, const std::filesystem::path& file) const {
    const std::optional<WindowGeometry> g = geometry(window);
    if (!g) {
        return false;
    }
    // What the user sees is on Xvfb's screen, also where a compositor draws the windows of XWayland.
    std::map<std::string, std::string> env = environment();
    env["DISPLAY"] = inputDisplay_;
    env["XAUTHORITY"] = inputDisplay_ == display_ ? xauthority_ : "";
    // The rectangle is widened by the frame: a 300x200 window at 105, 130 with 5 left, 5 right, 20
    // top and 5 bottom is taken from 100, 110 at 310x225.
    return runCommand({QUENDAL_SCREEN_GRAB, file.string(), std::to_string(g->x - g->frameLeft),
                       std::to_string(g->y - g->frameTop),
                       std::to_string(g->width + g->frameLeft + g->frameRight),
                       std::to_string(g->height + g->frameTop + g->frameBottom)},
                      env)
                   .status == 0 &&
           std::filesystem::exists(file);
}

} // namespace quendal::testing

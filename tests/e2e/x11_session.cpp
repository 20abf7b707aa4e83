// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11_session.h"

#include "support/child_process.h"
#include "support/wait_until.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <regex>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr milliseconds kStartTimeout{10000};

// Starts a program with the environment plus `env` (an empty value removes the variable), its standard
// output on `output` (-1: /dev/null); standard input and error are /dev/null. Returns -1 when it cannot be
// started.
pid_t spawn(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& env,
            int output) {
    Environment variables = currentEnvironment();
    for (const auto& [name, value] : env) {
        if (value.empty()) {
            variables.erase(name);
        } else {
            variables[name] = value;
        }
    }
    return startProcess(
        arguments, variables,
        {streamToFile(STDIN_FILENO, "/dev/null", O_RDONLY),
         output >= 0 ? streamToDescriptor(STDOUT_FILENO, output) : streamToFile(STDOUT_FILENO, "/dev/null"),
         streamToFile(STDERR_FILENO, "/dev/null")});
}

// Ends a process: SIGTERM, and SIGKILL when it has not ended after a second.
void stop(pid_t pid) {
    if (pid <= 0) {
        return;
    }
    ::kill(pid, SIGTERM);
    if (!waitUntil([pid] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }, milliseconds(1000))) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

// Reads from a descriptor until its end or the deadline; false at the deadline.
bool readUntilEnd(int fd, std::string& text, Clock::time_point deadline, bool stopAtNewline = false) {
    std::array<char, 4096> buffer{};
    while (true) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd entry{fd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return true;
        }
        text.append(buffer.data(), static_cast<std::size_t>(n));
        if (stopAtNewline && text.find('\n') != std::string::npos) {
            return true;
        }
    }
}

std::vector<unsigned long> parseWindowList(const std::string& text) {
    std::vector<unsigned long> windows;
    static const std::regex number("0x[0-9a-fA-F]+|[0-9]+");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator();
         ++it) {
        windows.push_back(std::stoul(it->str(), nullptr, 0));
    }
    return windows;
}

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
    const bool ended = readUntilEnd(pipe[0], result.output, Clock::now() + timeout);
    ::close(pipe[0]);
    if (!ended) {
        stop(pid);
        return result;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool haveProgram(const std::string& name) {
    return runCommand({"sh", "-c", "command -v \"$0\"", name}).status == 0;
}

X11Session::X11Session(bool windowManager) {
    available_ = haveProgram("Xvfb") && haveProgram("xprop") && haveProgram("xdotool") &&
                 haveProgram("xwininfo") && (!windowManager || haveProgram("openbox"));
    if (!available_) {
        return;
    }
    // A start that fails under heavy load is tried again with a fresh server.
    for (int attempt = 0; attempt < 3 && !ready_; ++attempt) {
        failure_ = startServer();
        if (failure_.empty() && windowManager) {
            failure_ = startWindowManager();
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
    server_ = spawn(
        {"Xvfb", "-displayfd", std::to_string(pipe[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
        {}, -1);
    ::close(pipe[1]);
    std::string number;
    readUntilEnd(pipe[0], number, Clock::now() + kStartTimeout, true);
    ::close(pipe[0]);
    if (server_ < 0 || number.find('\n') == std::string::npos) {
        return "Xvfb nennt keine Anzeige";
    }
    display_ = ":" + number.substr(0, number.find('\n'));
    return "";
}

std::string X11Session::startWindowManager() {
    // Openbox keeps its configuration and session files in a home of its own.
    std::map<std::string, std::string> env = environment();
    env["HOME"] = home_.path().string();
    env["XDG_CONFIG_HOME"] = (home_ / "config").string();
    env["XDG_CACHE_HOME"] = (home_ / "cache").string();
    env["XDG_DATA_HOME"] = (home_ / "data").string();
    const pid_t manager = spawn({"openbox"}, env, -1);
    if (manager < 0) {
        return "openbox startet nicht";
    }
    clients_.push_back(manager);
    if (!waitUntilManaged(kStartTimeout)) {
        return "openbox übernimmt " + display_ + " nicht";
    }
    return "";
}

void X11Session::stopAll() {
    for (auto it = clients_.rbegin(); it != clients_.rend(); ++it) {
        stop(*it);
    }
    clients_.clear();
    stop(server_);
    server_ = -1;
}

X11Session::~X11Session() {
    stopAll();
}

std::map<std::string, std::string> X11Session::environment() const {
    return {{"DISPLAY", display_}, {"QT_QPA_PLATFORM", "xcb"}, {"XAUTHORITY", ""}, {"WAYLAND_DISPLAY", ""}};
}

CommandResult X11Session::tool(const std::vector<std::string>& argv) const {
    return runCommand(argv, environment());
}

pid_t X11Session::startClient(const std::vector<std::string>& argv) {
    const pid_t pid = spawn(argv, environment(), -1);
    if (pid > 0) {
        clients_.push_back(pid);
    }
    return pid;
}

void X11Session::stopClient(pid_t pid) {
    std::erase(clients_, pid);
    stop(pid);
}

bool X11Session::waitUntilManaged(milliseconds timeout) const {
    return waitUntil([this] { return !property(0, "_NET_SUPPORTING_WM_CHECK").empty(); }, timeout);
}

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

std::vector<unsigned long> X11Session::stacking() const {
    return parseWindowList(property(0, "_NET_CLIENT_LIST_STACKING"));
}

bool X11Session::isAbove(unsigned long upper, unsigned long lower) const {
    const std::vector<unsigned long> order = stacking();
    const auto up = std::find(order.begin(), order.end(), upper);
    const auto low = std::find(order.begin(), order.end(), lower);
    return up != order.end() && low != order.end() && up > low;
}

unsigned long X11Session::activeWindow() const {
    const std::vector<unsigned long> windows = parseWindowList(property(0, "_NET_ACTIVE_WINDOW"));
    return windows.empty() ? 0 : windows.back();
}

bool X11Session::isViewable(unsigned long window) const {
    return tool({"xwininfo", "-id", hexWindow(window)}).output.find("Map State: IsViewable") !=
           std::string::npos;
}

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
    return waitUntil([&] { return activeWindow() == window; }, kStartTimeout);
}

bool X11Session::grab(unsigned long window, const std::filesystem::path& file) const {
    const std::optional<WindowGeometry> g = geometry(window);
    if (!g) {
        return false;
    }
    return tool({QUENDAL_SCREEN_GRAB, file.string(), std::to_string(g->x - g->frameLeft),
                 std::to_string(g->y - g->frameTop), std::to_string(g->width + g->frameLeft + g->frameRight),
                 std::to_string(g->height + g->frameTop + g->frameBottom)})
                   .status == 0 &&
           std::filesystem::exists(file);
}

} // namespace quendal::testing

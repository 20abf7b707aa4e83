// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session_processes.h"

#include "support/child_process.h"
#include "support/wait_until.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quendal::testing {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// Starts helper programs as child processes, ends them and collects their output. The pid that
// spawn returns goes to stop, which also reaps the child, so it must come from this process. No
// state is kept between calls.
pid_t spawn(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& env,
            int output, const std::string& errors) {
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
         errors.empty() ? streamToFile(STDERR_FILENO, "/dev/null")
                        : streamToFile(STDERR_FILENO, errors, O_WRONLY | O_CREAT | O_APPEND)});
}

void stop(pid_t pid, bool group) {
    // A failed spawn gives -1, and kill would take -1 as every process it may signal and 0 as the
    // caller's own group.
    if (pid <= 0) {
        return;
    }
    // A negative pid addresses the process group with that number, so the child must lead its
    // group.
    const pid_t target = group ? -pid : pid;
    ::kill(target, SIGTERM);
    if (!waitUntil([pid] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }, milliseconds(1000))) {
        ::kill(target, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    // The leader may exit on SIGTERM while its children ignore it.
    if (group) {
        ::kill(target, SIGKILL); // what the group's leader left running
    }
}

bool readUntilEnd(int fd, std::string& text, Clock::time_point deadline, bool stopAtNewline) {
    std::array<char, 4096> buffer{};
    while (true) {
        // Recomputed on each pass, so interruptions and small reads cannot extend the deadline;
        // less than 1 ms left rounds to 0 and counts as expired.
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
        // Searches all of text, including what it held before the call; characters after the
        // newline stay in it.
        if (stopAtNewline && text.find('\n') != std::string::npos) {
            return true;
        }
    }
}

} // namespace quendal::testing

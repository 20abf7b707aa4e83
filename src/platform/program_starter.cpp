// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/program_starter.h"

#include "platform/system_error_text.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quendal::platform {
namespace {

namespace fs = std::filesystem;

// The search path of execvp when PATH is not set.
std::string defaultSearchPath() {
    const std::size_t length = ::confstr(_CS_PATH, nullptr, 0);
    if (length == 0) {
        return "/bin:/usr/bin";
    }
    std::string path(length, '\0');
    ::confstr(_CS_PATH, path.data(), length);
    path.resize(length - 1);
    return path;
}

bool isExecutableFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

// The highest descriptor the fallback of the close-on-exec marking walks to: the limit of open files,
// taken before the fork, since nothing after it may allocate or ask much of the system.
int highestDescriptor() {
    constexpr rlim_t kCap = 65536;
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return static_cast<int>(kCap);
    }
    return static_cast<int>(std::min(limit.rlim_cur, kCap));
}

void writeError(int fd, int error) {
    while (::write(fd, &error, sizeof error) < 0 && errno == EINTR) {
    }
}

// The grandchild, after the second fork: only async-signal-safe calls from here on.
[[noreturn]] void execProgram(char* const* argv, int reportFd, int highestFd) {
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        ::sigaction(signalNumber, &defaults, nullptr); // SIGKILL and SIGSTOP refuse; nothing to do there
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
        for (int fd = 3; fd < highestFd; ++fd) {
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
    }
    ::execv(argv[0], argv);
    writeError(reportFd, errno);
    ::_exit(127);
}

// The first child: a session of its own, then the second fork; it ends at once, so that the program's
// parent becomes the system's reaper.
[[noreturn]] void forkDetached(char* const* argv, int reportFd, int highestFd) {
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild < 0) {
        writeError(reportFd, errno);
        ::_exit(1);
    }
    if (grandchild == 0) {
        execProgram(argv, reportFd, highestFd);
    }
    ::_exit(0);
}

std::string startFailure(int error) {
    switch (error) {
    case ENOENT:
        return "die Datei oder ein Programm, das sie zum Laufen braucht, fehlt";
    case ENOEXEC:
        return "die Datei ist kein ausführbares Programm";
    case ETXTBSY:
        return "die Datei wird gerade geschrieben";
    case E2BIG:
        return "die Argumente sind zu lang";
    case ENOMEM:
        return "nicht genug Speicher";
    case EAGAIN:
        return "zu viele laufende Prozesse";
    default:
        return systemErrorText(error);
    }
}

} // namespace

fs::path locateProgram(std::string_view name, std::string_view searchPath) {
    if (name.empty()) {
        return {};
    }
    std::error_code error;
    if (name.find('/') != std::string_view::npos) {
        const fs::path file(name);
        return fs::exists(file, error) ? file : fs::path();
    }
    fs::path firstPresent;
    while (true) {
        const std::size_t colon = searchPath.find(':');
        const std::string_view directory = searchPath.substr(0, colon);
        fs::path candidate = (directory.empty() ? fs::path(".") : fs::path(directory)) / name;
        if (isExecutableFile(candidate)) {
            return candidate;
        }
        if (firstPresent.empty() && fs::exists(candidate, error)) {
            firstPresent = candidate;
        }
        if (colon == std::string_view::npos) {
            return firstPresent;
        }
        searchPath.remove_prefix(colon + 1);
    }
}

fs::path PosixProgramStarter::locate(std::string_view name) const {
    const char* path = std::getenv("PATH");
    return locateProgram(name, path != nullptr ? std::string(path) : defaultSearchPath());
}

std::string PosixProgramStarter::startDetached(const fs::path& program,
                                               const std::vector<std::string>& arguments) {
    // Everything the children need is made before the fork.
    std::vector<std::string> texts{program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    const int highestFd = highestDescriptor();

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return startFailure(errno);
    }
    // No signal handler of Quendal's may run in a child: signals wait until the children have reset
    // them, and here until the fork is done.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        forkDetached(argv.data(), report[1], highestFd);
    }
    const int forkError = errno;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ::close(report[1]);
    if (child < 0) {
        ::close(report[0]);
        return startFailure(forkError);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes at the exec; a failure before it sends its errno.
    int error = 0;
    ssize_t received = 0;
    while ((received = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return received == static_cast<ssize_t>(sizeof error) ? startFailure(error) : std::string();
}

} // namespace quendal::platform

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Starting helper programs from the tests (the program itself, X servers and tools, a session bus, a sound
// server): the environment of this process as a table, and posix_spawn with the standard streams set.

#include <fcntl.h>
#include <map>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace quendal::testing {

using Environment = std::map<std::string, std::string>;

// The environment of this process, by variable name.
Environment currentEnvironment();

// Where one standard stream of a started program goes: onto `descriptor` of this process when that is set,
// else into `file` opened with `flags` (created with mode 0644).
struct StreamTarget {
    int stream = -1; // STDIN_FILENO, STDOUT_FILENO or STDERR_FILENO
    std::string file;
    int flags = O_WRONLY;
    int descriptor = -1;
};

inline StreamTarget streamToFile(int stream, std::string file, int flags = O_WRONLY) {
    return {stream, std::move(file), flags, -1};
}
inline StreamTarget streamToDescriptor(int stream, int descriptor) {
    return {stream, {}, 0, descriptor};
}

// Starts `argv` (argv[0] looked up in PATH unless it holds a slash) with exactly `environment`; the streams
// not named in `streams` are this process's. The process id, or -1 when it cannot be started.
pid_t startProcess(const std::vector<std::string>& argv, const Environment& environment,
                   const std::vector<StreamTarget>& streams = {});

} // namespace quendal::testing

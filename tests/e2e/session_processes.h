// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Starting and ending the programs of a test desktop (X servers, window managers, compositors, X tools),
// and reading what they write.

#include <chrono>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quendal::testing {

// Starts a program with the environment plus `env` (an empty value removes the variable), its standard
// output on `output` (-1: /dev/null), its standard error into `errors` (empty: /dev/null); standard input
// is /dev/null. Returns -1 when it cannot be started.
pid_t spawn(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& env,
            int output, const std::string& errors = "");

// Ends a process: SIGTERM, and SIGKILL when it has not ended after a second. With `group` the signals go to
// its whole process group (a program started through setsid, with everything it started).
void stop(pid_t pid, bool group = false);

// Reads from a descriptor until its end or the deadline; false at the deadline.
bool readUntilEnd(int fd, std::string& text, std::chrono::steady_clock::time_point deadline,
                  bool stopAtNewline = false);

} // namespace quendal::testing

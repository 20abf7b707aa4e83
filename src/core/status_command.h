// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// quendal --status [--follow] [--json]: asks the running instance of the program directory for the state of
// its meter and prints it. Plain POSIX (platform/status_client.h): the executable answers it without Qt.

#include "platform/command_line.h"
#include "platform/program_paths.h"

namespace quendal::core {

// Prints the status line (or JSON object) on standard output and returns 0; returns 3 with "Quendal läuft
// nicht" on standard error when no instance runs (also while one is starting or ending), and 1 when one
// runs but does not answer. With --follow it stays connected, prints each change as its own line, and
// returns 0 when the instance ends.
int printStatus(const platform::CommandLine& line, const platform::ProgramPaths& paths);

} // namespace quendal::core

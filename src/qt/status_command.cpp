// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/status_command.h"

#include "core/exit_status.h"
#include "platform/standard_error.h"
#include "qt/qt_single_instance.h"

#include <cstdio>

namespace quendal::qt {

// Asks the running instance for its status and turns the outcome into output and an exit status.
// An answer goes to standard output and the other outcomes to standard error, so a script that
// captures the output never mistakes a message for a status.
int printStatus(const platform::CommandLine& line, const platform::ProgramPaths& paths) {
    using Outcome = QtSingleInstance::StatusAnswer::Outcome;
    const QtSingleInstance instance(paths.directory);
    const QtSingleInstance::StatusAnswer answer =
        instance.askPrimaryForStatus(line.json ? platform::SingleInstance::StatusFormat::Json
                                               : platform::SingleInstance::StatusFormat::Line);
    switch (answer.outcome) {
    case Outcome::Answered:
        std::puts(answer.text.c_str());
        // puts may only fill the buffer, so a full disk can first show up in this flush.
        return std::fflush(stdout) == 0 ? core::kExitOk : core::kExitCannotStart;
    case Outcome::Unavailable:
        platform::writeStandardError("Quendal läuft nicht (es startet oder endet gerade).");
        return core::kExitNotRunning;
    case Outcome::NotRunning:
        platform::writeStandardError("Quendal läuft nicht");
        return core::kExitNotRunning;
    // Leaves the switch so that the lines after it also give a value outside the listed outcomes a
    // result.
    case Outcome::NoAnswer:
        break;
    }
    platform::writeStandardError("Quendal antwortet nicht.");
    return core::kExitCannotStart;
}

} // namespace quendal::qt

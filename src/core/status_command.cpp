// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/status_command.h"

#include "core/exit_status.h"
#include "platform/instance_files.h"
#include "platform/standard_error.h"
#include "platform/status_client.h"

#include <cstdio>

namespace quendal::core {

int printStatus(const platform::CommandLine& line, const platform::ProgramPaths& paths) {
    using Outcome = platform::StatusAnswer::Outcome;
    const std::filesystem::path socket = platform::instanceSocketPath(paths.directory);
    const platform::StatusAnswer answer =
        socket.empty()
            ? platform::StatusAnswer{}
            : platform::askForStatus(socket, line.json ? platform::SingleInstance::StatusFormat::Json
                                                       : platform::SingleInstance::StatusFormat::Line);
    switch (answer.outcome) {
    case Outcome::Answered:
        std::puts(answer.text.c_str());
        return std::fflush(stdout) == 0 ? kExitOk : kExitCannotStart;
    case Outcome::Unavailable:
        platform::writeStandardError("Quendal läuft nicht (es startet oder endet gerade).");
        return kExitNotRunning;
    case Outcome::NotRunning:
        platform::writeStandardError("Quendal läuft nicht");
        return kExitNotRunning;
    case Outcome::NoAnswer:
        break;
    }
    platform::writeStandardError("Quendal antwortet nicht.");
    return kExitCannotStart;
}

} // namespace quendal::core

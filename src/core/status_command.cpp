// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/status_command.h"

#include "core/exit_status.h"
#include "platform/instance_files.h"
#include "platform/standard_error.h"
#include "platform/status_client.h"

#include <cstdio>
#include <string>

namespace quendal::core {

namespace {

// One status on its own line, at once: a panel reads it as it comes.
bool printLine(const std::string& text) {
    std::puts(text.c_str());
    // Output into a pipe or file is normally buffered in blocks, so without the flush a line would
    // wait in the process. The flush also brings a write failure to light, and its result travels
    // through printed to the exit code.
    return std::fflush(stdout) == 0;
}

} // namespace

int printStatus(const platform::CommandLine& line, const platform::ProgramPaths& paths) {
    using Outcome = platform::StatusAnswer::Outcome;
    const platform::SingleInstance::StatusFormat format = line.json
                                                              ? platform::SingleInstance::StatusFormat::Json
                                                              : platform::SingleInstance::StatusFormat::Line;
    const std::filesystem::path socket = platform::instanceSocketPath(paths.directory);
    bool printed = true;
    platform::StatusAnswer answer;
    // Without a socket path nothing is asked, and the outcome of a default-constructed answer
    // picks the result in the switch below.
    if (socket.empty()) {
        answer = {};
    } else if (line.follow) {
        answer = platform::followStatus(socket, format, [&printed](const std::string& text) {
            // The result is kept outside the callback as well as returned from it, because the
            // switch needs it after followStatus has come back.
            printed = printLine(text);
            return printed;
        });
    } else {
        answer = platform::askForStatus(socket, format);
        // Only an answered request has text to print; for the other outcomes printed stays true
        // and nothing goes to standard output.
        printed = answer.outcome != Outcome::Answered || printLine(answer.text);
    }
    switch (answer.outcome) {
    case Outcome::Answered:
        return printed ? kExitOk : kExitCannotStart;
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

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// quendal --status asks the running instance through its socket (platform/instance_files.h) in plain POSIX,
// so that a panel that asks every second starts no toolkit: the lines of platform/instance_protocol.h.

#include "platform/single_instance.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quendal::platform {

struct StatusAnswer {
    enum class Outcome {
        Answered,    // text holds the status
        Unavailable, // the instance runs but has no status: its start-up has not completed, or it ends
        NotRunning,  // nobody serves the socket (also one left by a crash, or no runtime directory)
        NoAnswer,    // something serves it but gave no status of ours within the time
    };
    Outcome outcome = Outcome::NotRunning;
    std::string text;
};

// Asks the instance serving the socket once, waiting at most the asking time for its answer.
StatusAnswer askForStatus(const std::filesystem::path& socket, SingleInstance::StatusFormat format);

// Asks the instance to be told each change of its status, and gives the first answer. When that is
// Answered, `onChange` then hears each later status text, until the instance ends the connection (it ends)
// or `onChange` returns false.
StatusAnswer followStatus(const std::filesystem::path& socket, SingleInstance::StatusFormat format,
                          const std::function<bool(const std::string&)>& onChange);

} // namespace quendal::platform

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Waiting for what another program does in its own time: the tests that start real programs look again
// and again, up to a timeout.

#include "support/temp_dir.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace quendal::testing {

inline constexpr std::chrono::milliseconds kPollInterval{20};

// Checks `condition` every `interval` until it holds or `timeout` has passed; whether it held.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval = kPollInterval) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(interval);
    }
    return true;
}

// What the file holds once it is there; empty when it does not come within the timeout.
inline std::string awaitFile(const std::filesystem::path& file, std::chrono::milliseconds timeout) {
    waitUntil([&file] { return std::filesystem::exists(file); }, timeout);
    return readFile(file);
}

} // namespace quendal::testing

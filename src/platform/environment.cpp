// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/environment.h"

#include <cstdlib>

namespace quendal::platform {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name); // NOLINT(concurrency-mt-unsafe): read before any thread runs
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace quendal::platform

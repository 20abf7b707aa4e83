// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A variable of the process's environment, read before any thread runs that could change it.

#include <string>

namespace quendal::platform {

// The variable's value; empty when it is not set.
std::string environmentValue(const char* name);

} // namespace quendal::platform

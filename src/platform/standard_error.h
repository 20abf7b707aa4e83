// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace quendal::platform {

// Writes "quendal: <text>" and a line break to standard error in one write. The texts are German, like
// every other text of the program.
void writeStandardError(std::string_view text);

} // namespace quendal::platform

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/standard_error.h"

#include "platform/write_all.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace quendal::platform {

// Builds the whole line first and hands it to writeAll past the stdio buffer; the flush before it
// lets text already buffered in stderr come out ahead.
void writeStandardError(std::string_view text) {
    std::string line = "quendal: ";
    line += text;
    line += '\n';
    std::fflush(stderr);
    writeAll(STDERR_FILENO, line);
}

} // namespace quendal::platform

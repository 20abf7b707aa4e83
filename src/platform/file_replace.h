// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writing a small file of the program's own (the autostart entry, the report's page) in one replace, so
// that a reader sees the old file or the new one whole, and never writes through a name someone else put
// there.

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace quendal::platform {

// Writes `bytes` to a new temporary file beside `file` (mkstemp: made anew, never through a symbolic link),
// with `mode`, syncs it and renames it over `file`; a symbolic link standing under that name is replaced,
// not followed. The directory must exist. What went wrong, in German ("Kann nicht nach <file> schreiben:
// <reason>."); empty when the file is written. The temporary file never stays behind.
std::string replaceFile(const std::filesystem::path& file, std::string_view bytes, mode_t mode);

} // namespace quendal::platform

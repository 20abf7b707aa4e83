// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The temporary files of the profile writes. Each is made in the directory of the file it replaces and
// named "." + that file's name (its first 64 bytes) + "." + six letters or digits (mkstemp's), and its
// writer holds an exclusive flock(2) on it from its making until it is renamed into place or removed. A
// writer that is killed leaves its temporary file behind, unlocked: so a start can tell what a killed
// writer left from what a running one (of another program directory that shares the log) is writing.

#include <filesystem>
#include <string>

namespace quendal::profile {

// Removes what the writes of `file` (resolved as a write resolves it) have left behind: the entries of its
// target's directory that have exactly the temporary files' name, are regular files (no link is followed)
// of the user, and that no writer holds locked. Anything else is left alone. Returns how many it removed.
int removeAbandonedTemporaryFiles(const std::filesystem::path& file);

namespace detail {

// Makes a temporary file for replacing the file `target` in `directory`, locked, mode 0600;
// `temporaryPath` receives its path. The descriptor (close-on-exec) holds the lock until it is closed. -1
// with errno set when no file can be made.
int createTemporaryFile(const std::filesystem::path& directory, const std::filesystem::path& target,
                        std::string& temporaryPath);

} // namespace detail
} // namespace quendal::profile

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading the program's own files. Only a regular file is ever opened: opening a serial device of that
// name would raise its lines, and a FIFO would block. The open does not block either, should a FIFO take
// the file's place between the check and the open.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <sys/stat.h>

namespace quendal::store {

enum class FileRead {
    Read,       // content holds the file's bytes
    Missing,    // nothing of that name (or a directory on the way is missing)
    Unreadable, // something of that name that is no regular file, cannot be read, or is larger than the limit
};

// The error of a failed stat or open as a FileRead.
FileRead fileReadOfError(int error);

// The bytes of a regular file of at most limit bytes.
FileRead readRegularFile(const std::filesystem::path& file, std::string& content,
                         std::size_t limit = std::numeric_limits<std::size_t>::max());

// The second half of readRegularFile, for a caller that found a regular file under the name with stat
// already: opens it and reads it, unless something else has taken its place meanwhile. `opened` receives
// the status of the file that was read.
FileRead readFoundFile(const std::filesystem::path& file, std::string& content, struct stat& opened,
                       std::size_t limit = std::numeric_limits<std::size_t>::max());

// Opens a regular file for reading as readRegularFile does; fd receives the descriptor (close-on-exec), which
// the caller closes, or -1.
FileRead openRegularFile(const std::filesystem::path& file, int& fd);

// The first limit bytes of a regular file (the whole file when it is shorter), for files whose size stat
// does not tell, as those of /proc.
FileRead readRegularFileStart(const std::filesystem::path& file, std::string& content, std::size_t limit);

} // namespace quendal::store

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Replacing a file's bytes so that it is never seen torn or truncated, whatever fails on the way, and the
// checks that every write of a profile file makes first.

#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <system_error>

namespace quendal::profile::detail {

// The file that a write of a path changes, as the checks found it.
struct WriteTarget {
    std::filesystem::path path;      // the end of the path's chain of symbolic links
    std::filesystem::path directory; // the directory that holds it
    bool exists = false;
    struct stat status {}; // the target's, when it exists
};

// Finds the file that a write of `file` changes and checks that it may be written: the target of its
// symbolic links, which are followed only when they belong to the user or root (a missing target is to be
// created), a regular file when it exists, and a file and directory whose modes grant write permission
// (also for root, who may write anything) and that the process may write. Returns the error, empty when
// the write may go ahead.
std::error_code prepareWrite(const std::filesystem::path& file, WriteTarget& target);

// The end of the chain of symbolic links that starts at `file`, each of them the user's or root's; the
// path itself when it names no link (or nothing).
std::error_code resolveWriteTarget(const std::filesystem::path& file, std::filesystem::path& target);

// Replaces the file that file names (checked by prepareWrite; created when missing) by content: writes a
// temporary file in the same directory (store/profile_temporary.h), with the old file's permissions and
// owner (0666 less the umask for a new file), syncs it and renames it over the old one, then syncs the
// directory. On an error before the rename the old file is untouched and the temporary file is removed.
// Once the rename is done the new file is in place: the sync of the directory is then tried, and its
// failure is no error of the write. Returns the error, empty on success.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view content);

// The call that syncs the directory after the rename (fsync(2) of the directory's descriptor). Tests put
// another in its place, to make it fail or to count the replaces; returns the one it replaces.
using DirectorySync = int (*)(int directoryDescriptor);
DirectorySync exchangeDirectorySync(DirectorySync sync);

// The call that syncs a line appended to a file (fdatasync(2)), which tests replace in the same way, to
// count the appends or make them fail.
using DataSync = int (*)(int fileDescriptor);
DataSync exchangeDataSync(DataSync sync);
DataSync currentDataSync();

} // namespace quendal::profile::detail

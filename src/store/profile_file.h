// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Replacing a file's bytes so that it is never seen torn or truncated, whatever fails on the way.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace quendal::profile::detail {

// Replaces the file that file names (the target of its symbolic links, which are followed only when they
// belong to the user or root; created when missing) by content: writes a temporary file in the same
// directory, with the old file's permissions and owner (0666 less the umask for a new file), syncs it and
// renames it over the old one, then syncs the directory. Refuses a target that is not a regular file, a
// link of another user's, and a file or directory whose mode has no write permission at all (also for
// root). On an error before the rename the old file is untouched and the temporary file is removed. Once
// the rename is done the new file is in place: the sync of the directory is then tried, and its failure
// is no error of the write. Returns the error, empty on success.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view content);

// The call that syncs the directory after the rename (fsync(2) of the directory's descriptor). Tests put
// another in its place, to make it fail or to count the replaces; returns the one it replaces.
using DirectorySync = int (*)(int directoryDescriptor);
DirectorySync exchangeDirectorySync(DirectorySync sync);

} // namespace quendal::profile::detail

#pragma once

// Replacing a file's bytes so that it is never seen torn or truncated, whatever fails on the way.

#include <filesystem>
#include <string_view>
#include <system_error>

namespace quendal::profile::detail {

// Replaces the file that file names (the target of its symbolic links; created when missing) by
// content: writes a temporary file in the same directory, with the old file's permissions and owner
// (0666 less the umask for a new file), syncs it and renames it over the old one, then syncs the
// directory. Refuses a target that is not a regular file, and a file or directory whose mode has no
// write permission at all (also for root). On an error before the rename the old file is untouched
// and the temporary file is removed; an error after it (syncing the directory) leaves the new file.
// Returns the error, empty on success.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view content);

} // namespace quendal::profile::detail

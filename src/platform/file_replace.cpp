// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_replace.h"

#include "platform/system_error_text.h"
#include "platform/write_all.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::platform {

// Builds the new content under a temporary name in the target's own directory, because rename can
// replace a file atomically only within one filesystem.
std::string replaceFile(const std::filesystem::path& file, std::string_view bytes, mode_t mode) {
    const std::string cannotWrite = "Kann nicht nach " + file.string() + " schreiben: ";
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        return cannotWrite + systemErrorText(errno) + ".";
    }
    // The chain stops at the first failure, leaving its errno. fchmod is needed because mkstemp
    // creates the file with mode 0600.
    const bool written = writeAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const int writeError = errno;
    // close may overwrite errno, so its value counts only when the earlier steps succeeded.
    if (::close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        return cannotWrite + systemErrorText(error) + ".";
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // Saved before unlink can change it.
        const int error = errno;
        ::unlink(temporary.c_str());
        return cannotWrite + systemErrorText(error) + ".";
    }
    return {};
}

} // namespace quendal::platform

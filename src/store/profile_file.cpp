// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/profile_file.h"

#include "platform/write_all.h"
#include "store/profile_temporary.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::profile::detail {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxSymbolicLinks = 40;

std::error_code errorOf(int code) {
    return {code, std::system_category()};
}
std::error_code lastError() {
    return errorOf(errno);
}

bool hasNoWritePermission(const struct stat& status) {
    return (status.st_mode & 0222) == 0;
}

// The file that a write to file changes: file itself, or the end of its chain of symbolic links, each of
// them the user's or root's.
std::error_code resolveTarget(const fs::path& file, fs::path& target) {
    fs::path current = file;
    for (int depth = 0; depth <= kMaxSymbolicLinks; ++depth) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT) {
                target = current; // to be created (a dangling link creates its target)
                return {};
            }
            return lastError();
        }
        if (!S_ISLNK(status.st_mode)) {
            target = current;
            return {};
        }
        // A link of another user's could point at any file of ours at any time (a log named in a shared
        // directory): only the user's own links and root's are followed.
        if (status.st_uid != ::geteuid() && status.st_uid != 0) {
            return errorOf(EPERM);
        }
        std::string link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
        for (;;) {
            const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
            if (n < 0) {
                return lastError();
            }
            if (static_cast<std::size_t>(n) < link.size()) {
                link.resize(static_cast<std::size_t>(n));
                break;
            }
            link.resize(link.size() * 2); // the link changed meanwhile and grew
        }
        const fs::path next(link);
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return errorOf(ELOOP);
}

// Where the kernel cannot tell the umask: a new file is then made for the user alone, never more open
// than the user asked for.
constexpr mode_t kUmaskUnknown = 077;

// The kernel's status of this process (/proc/self/status); empty when it cannot be read.
std::string processStatus() {
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    std::string status;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            status.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(fd);
    return status;
}

// The process's umask, from the line "Umask:\t0022" of its status. umask(2) cannot read it without
// setting it, and while it is set, even for a moment, every file that another thread (the sound, D-Bus,
// the port watch) creates takes that mode.
mode_t currentUmask() {
    constexpr std::string_view kField = "Umask:";
    const std::string status = "\n" + processStatus();
    std::size_t at = status.find("\n" + std::string(kField));
    if (at == std::string::npos) {
        return kUmaskUnknown;
    }
    at = status.find_first_not_of(" \t", at + 1 + kField.size());
    unsigned mask = 0;
    const char* end = status.data() + status.size();
    const char* begin = at == std::string::npos ? end : status.data() + at;
    if (std::from_chars(begin, end, mask, 8).ec != std::errc() || mask > 0777) {
        return kUmaskUnknown;
    }
    return static_cast<mode_t>(mask);
}

DirectorySync& directorySync() {
    static DirectorySync sync = &::fsync;
    return sync;
}

DataSync& dataSync() {
    static DataSync sync = &::fdatasync;
    return sync;
}

// Makes the rename durable where the file system can (best effort: the rename is done already, and a
// directory that cannot be opened or synced does not undo it).
void syncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)directorySync()(fd);
        ::close(fd);
    }
}

} // namespace

std::error_code resolveWriteTarget(const fs::path& file, fs::path& target) {
    return resolveTarget(file, target);
}

std::error_code prepareWrite(const fs::path& file, WriteTarget& target) {
    if (file.empty()) {
        return errorOf(ENOENT);
    }
    if (const std::error_code error = resolveTarget(file, target.path)) {
        return error;
    }

    target.exists = ::stat(target.path.c_str(), &target.status) == 0;
    if (!target.exists && errno != ENOENT) {
        return lastError();
    }
    if (target.exists) {
        if (!S_ISREG(target.status.st_mode)) {
            return errorOf(S_ISDIR(target.status.st_mode) ? EISDIR : EINVAL);
        }
        if (hasNoWritePermission(target.status)) {
            return errorOf(EACCES); // refused also for root, who may write anything
        }
        if (::access(target.path.c_str(), W_OK) != 0) {
            return lastError();
        }
    }

    target.directory = target.path.parent_path();
    if (target.directory.empty()) {
        target.directory = ".";
    }
    struct stat directoryStatus {};
    if (::stat(target.directory.c_str(), &directoryStatus) != 0) {
        return lastError();
    }
    if (!S_ISDIR(directoryStatus.st_mode)) {
        return errorOf(ENOTDIR);
    }
    if (hasNoWritePermission(directoryStatus)) {
        return errorOf(EACCES);
    }
    if (::access(target.directory.c_str(), W_OK | X_OK) != 0) {
        return lastError();
    }
    return {};
}

std::error_code replaceFile(const fs::path& file, std::string_view content) {
    WriteTarget target;
    if (const std::error_code error = prepareWrite(file, target)) {
        return error;
    }
    std::string temporary;
    int fd = createTemporaryFile(target.directory, target.path, temporary);
    if (fd < 0) {
        return lastError();
    }
    // The descriptor stays open (and the temporary file locked) until the rename is done, so that a start
    // of another program directory sharing the file never takes the file for one a killed writer left.
    const auto fail = [&](std::error_code error) {
        ::unlink(temporary.c_str());
        ::close(fd);
        return error;
    };

    // The owner first: a change of owner may clear the set-user-ID and set-group-ID bits.
    const struct stat& old = target.status;
    if (target.exists && ::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) {
        return fail(lastError());
    }
    const mode_t mode = target.exists ? (old.st_mode & 07777) : (0666 & ~currentUmask());
    if (::fchmod(fd, mode) != 0) {
        return fail(lastError());
    }
    if (!platform::writeAll(fd, content)) {
        return fail(lastError());
    }
    if (::fsync(fd) != 0) {
        return fail(lastError());
    }
    if (::rename(temporary.c_str(), target.path.c_str()) != 0) {
        return fail(lastError());
    }
    ::close(fd); // (synced: nothing of the file's content can fail here any more)
    syncDirectory(target.directory);
    return {};
}

DirectorySync exchangeDirectorySync(DirectorySync sync) {
    const DirectorySync previous = directorySync();
    directorySync() = sync != nullptr ? sync : &::fsync;
    return previous;
}

DataSync exchangeDataSync(DataSync sync) {
    const DataSync previous = dataSync();
    dataSync() = sync != nullptr ? sync : &::fdatasync;
    return previous;
}

DataSync currentDataSync() {
    return dataSync();
}

} // namespace quendal::profile::detail

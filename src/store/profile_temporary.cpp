// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/profile_temporary.h"

#include "store/profile_file.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::profile {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxNameInTemporary = 64; // bytes of the file's name in the temporary file's name
constexpr std::string_view kUniqueTemplate = "XXXXXX";
// How often a temporary file that a start removed between its making and its lock is made anew.
constexpr int kMaxAttempts = 8;

// "." + the file's name + ".": what the name of each of its temporary files begins with.
std::string temporaryPrefix(const fs::path& target) {
    return "." + target.filename().native().substr(0, kMaxNameInTemporary) + ".";
}

bool isUniqueCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Whether `name` is the name of one of the temporary files that begin with `prefix`: the prefix and the
// six characters mkstemp puts in place of the template.
bool isTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kUniqueTemplate.size() || !name.starts_with(prefix)) {
        return false;
    }
    for (const char c : name.substr(prefix.size())) {
        if (!isUniqueCharacter(c)) {
            return false;
        }
    }
    return true;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool isUsersRegularFile(const struct stat& status) {
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

// Removes the entry `name` of the directory when it is a regular file of the user that nobody holds
// locked (anything else is not even opened). The lock is taken on the file the name leads to, and the name
// is removed only while the lock is held and the name still leads to that file.
bool removeWhenAbandoned(int directory, const char* name) {
    struct stat named {};
    if (::fstatat(directory, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !isUsersRegularFile(named)) {
        return false;
    }
    const int fd = ::openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool removed = false;
    struct stat opened {};
    if (::fstat(fd, &opened) == 0 && isUsersRegularFile(opened) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(directory, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, named)) {
        removed = ::unlinkat(directory, name, 0) == 0;
    }
    ::close(fd); // (and with it the lock)
    return removed;
}

} // namespace

int removeAbandonedTemporaryFiles(const fs::path& file) {
    fs::path target;
    if (file.empty() || detail::resolveWriteTarget(file, target)) {
        return 0;
    }
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = temporaryPrefix(target);
    DIR* entries = ::opendir(directory.c_str());
    if (entries == nullptr) {
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(entries)) {
        if (isTemporaryName(entry->d_name, prefix) && removeWhenAbandoned(::dirfd(entries), entry->d_name)) {
            ++removed;
        }
    }
    ::closedir(entries);
    return removed;
}

namespace detail {

// The file is locked before it is used, and used only when its name still leads to it: a start that
// removes abandoned files may have taken it for one between its making and the lock (it then held the
// lock itself, or has removed the name).
int createTemporaryFile(const fs::path& directory, const fs::path& target, std::string& temporaryPath) {
    const std::string pattern =
        (directory / (temporaryPrefix(target) + std::string(kUniqueTemplate))).native();
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        temporaryPath = pattern;
        const int fd = ::mkostemp(temporaryPath.data(), O_CLOEXEC);
        if (fd < 0) {
            return -1;
        }
        struct stat made {};
        struct stat named {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &made) != 0) {
            const int error = errno;
            ::unlink(temporaryPath.c_str());
            ::close(fd);
            errno = error;
            return -1;
        }
        if (::lstat(temporaryPath.c_str(), &named) == 0 && sameFile(made, named)) {
            return fd;
        }
        ::close(fd); // removed meanwhile: its name is free again, or another file's
    }
    errno = EAGAIN;
    return -1;
}

} // namespace detail
} // namespace quendal::profile

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/directory_changes.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace quendal::port {
namespace {

constexpr std::uint32_t kAllEntries = ~std::uint32_t{0};

// A change of an entry's name, and the directory's own going. Not the writes to the directory's files: the
// program's own log and settings, and whatever else lies there, would wake it for each; the watched entries'
// files are watched themselves.
constexpr std::uint32_t kReported = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                    IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW | IN_EXCL_UNLINK;
// A change of a file's content or metadata, through any of its names.
constexpr std::uint32_t kFileReported = IN_MODIFY | IN_ATTRIB | IN_DONT_FOLLOW;
// After these the watch no longer stands for the directory at the path.
constexpr std::uint32_t kDirectoryGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

// File systems whose files can change on another machine, unseen by the kernel's reports here.
bool isNetworkFileSystem(const std::filesystem::path& directory) {
    struct statfs system {};
    if (::statfs(directory.c_str(), &system) != 0) {
        return true; // unknown: not to be trusted
    }
    switch (static_cast<unsigned long>(system.f_type)) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC:
    case V9FS_MAGIC:
    case CEPH_SUPER_MAGIC:
    case AFS_SUPER_MAGIC:
    case AFS_FS_MAGIC:
    case CODA_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace

DirectoryChanges::DirectoryChanges(std::filesystem::path directory, std::vector<std::string> names)
    : directory_(std::move(directory)), names_(std::move(names)), entryWatches_(names_.size(), -1) {}

DirectoryChanges::~DirectoryChanges() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

int DirectoryChanges::start() {
    if (descriptor_ >= 0) {
        return descriptor_;
    }
    descriptor_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor_ < 0) {
        return -1;
    }
    if (!watchDirectory()) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    return descriptor_;
}

// The directory at the path, unless it is a symbolic link (which may be pointed elsewhere unseen) or lies
// on a network file system.
bool DirectoryChanges::watchDirectory() {
    struct stat link {};
    if (::lstat(directory_.c_str(), &link) != 0 || !S_ISDIR(link.st_mode) ||
        isNetworkFileSystem(directory_)) {
        return false;
    }
    watch_ = ::inotify_add_watch(descriptor_, directory_.c_str(), kReported);
    return watch_ >= 0;
}

std::uint32_t DirectoryChanges::take() {
    if (descriptor_ < 0) {
        return 0;
    }
    std::uint32_t changed = 0;
    bool gone = false;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t length = ::read(descriptor_, buffer.data(), buffer.size());
        if (length < 0 && errno == EINTR) {
            continue;
        }
        if (length <= 0) {
            break; // EAGAIN: no more reports
        }
        for (ssize_t at = 0; at < length;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            at += static_cast<ssize_t>(sizeof event + event.len);
            if ((event.mask & IN_Q_OVERFLOW) != 0) {
                changed = kAllEntries;
            } else if (event.wd != watch_) {
                // of an entry's file, or of a directory watched before
                changed |= bitsOfEntryWatch(event.wd, (event.mask & IN_IGNORED) != 0);
            } else if ((event.mask & kDirectoryGone) != 0) {
                changed = kAllEntries;
                gone = true;
            } else if (event.len > 0) {
                changed |= bitOf(name);
            }
        }
    }
    if (gone && watch_ >= 0) {
        ::inotify_rm_watch(descriptor_, watch_); // fails for a watch the kernel ended: nothing to do then
        watch_ = -1;
        watchDirectory();
    }
    return changed;
}

std::uint32_t DirectoryChanges::bitOf(const char* name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) {
            return std::uint32_t{1} << i;
        }
    }
    return 0;
}

// Two names of the directory may be one file, with one watch.
std::uint32_t DirectoryChanges::bitsOfEntryWatch(int watch, bool ended) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < entryWatches_.size(); ++i) {
        if (entryWatches_[i] == watch) {
            bits |= std::uint32_t{1} << i;
            if (ended) {
                entryWatches_[i] = -1;
            }
        }
    }
    return bits;
}

// The watch of a file replaced since stays until the file goes (or for good, while another name keeps it):
// its reports are then of no entry.
bool DirectoryChanges::watchEntry(std::size_t i) {
    if (!watching() || i >= names_.size()) {
        return false;
    }
    const std::filesystem::path file = directory_ / names_[i];
    struct stat link {};
    if (::lstat(file.c_str(), &link) != 0) {
        return errno == ENOENT; // its creation is reported
    }
    if (S_ISLNK(link.st_mode)) {
        return false;
    }
    if (!S_ISREG(link.st_mode)) {
        return true; // read as no file whatever it holds; a change of its kind is a change of the name
    }
    entryWatches_[i] = ::inotify_add_watch(descriptor_, file.c_str(), kFileReported);
    return entryWatches_[i] >= 0;
}

} // namespace quendal::port

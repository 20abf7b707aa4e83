// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/regular_file.h"

#include "platform/file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quendal::store {
namespace {

using platform::FileDescriptor;

// Opens a file for reading, close-on-exec, without becoming its controlling terminal and without
// blocking; -1 with errno set when it cannot be opened.
int openForReading(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

// What a read does with a file that holds more than its limit.
enum class OverLimit {
    Fail, // the read fails
    Cut,  // the first limit bytes are read
};

// Reads the rest of a descriptor into content (which is replaced), reserving sizeHint bytes first, the
// size the file had when it was opened: a read that ends short of the buffer once that much is read is
// the file's end, without another read to find it (files of the kernel that tell no size, 0, are read to
// the end). False on a read error, or when the file holds more
// than limit bytes and overLimit is Fail.
bool readAll(int fd, std::string& content, std::size_t sizeHint, std::size_t limit, OverLimit overLimit) {
    content.clear();
    content.reserve(std::min(sizeHint, limit));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return true;
        }
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() >= limit && overLimit == OverLimit::Cut) {
            content.resize(limit);
            return true;
        }
        if (content.size() > limit) {
            return false;
        }
        if (sizeHint > 0 && static_cast<std::size_t>(n) < sizeof buffer && content.size() >= sizeHint) {
            return true;
        }
    }
}

// Opens the regular file found under the name and reads it, unless something else has taken its place.
FileRead openAndRead(const std::filesystem::path& file, std::string& content, struct stat& opened,
                     std::size_t limit, OverLimit overLimit) {
    const FileDescriptor fd(openForReading(file));
    if (fd.get() < 0) {
        return fileReadOfError(errno);
    }
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode) ||
        !readAll(fd.get(), content, static_cast<std::size_t>(std::max<off_t>(opened.st_size, 0)), limit,
                 overLimit)) {
        return FileRead::Unreadable;
    }
    return FileRead::Read;
}

} // namespace

FileRead fileReadOfError(int error) {
    return error == ENOENT || error == ENOTDIR ? FileRead::Missing : FileRead::Unreadable;
}

FileRead readRegularFile(const std::filesystem::path& file, std::string& content, std::size_t limit) {
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0) {
        return fileReadOfError(errno);
    }
    if (!S_ISREG(named.st_mode) || static_cast<std::size_t>(named.st_size) > limit) {
        return FileRead::Unreadable;
    }
    struct stat opened {};
    return readFoundFile(file, content, opened, limit);
}

FileRead readFoundFile(const std::filesystem::path& file, std::string& content, struct stat& opened,
                       std::size_t limit) {
    return openAndRead(file, content, opened, limit, OverLimit::Fail);
}

FileRead openRegularFile(const std::filesystem::path& file, int& fd) {
    fd = -1;
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0) {
        return fileReadOfError(errno);
    }
    if (!S_ISREG(named.st_mode)) {
        return FileRead::Unreadable;
    }
    FileDescriptor opened(openForReading(file));
    if (opened.get() < 0) {
        return fileReadOfError(errno);
    }
    struct stat status {};
    if (::fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return FileRead::Unreadable;
    }
    fd = opened.release();
    return FileRead::Read;
}

FileRead readRegularFileStart(const std::filesystem::path& file, std::string& content, std::size_t limit) {
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0) {
        return fileReadOfError(errno);
    }
    if (!S_ISREG(named.st_mode)) {
        return FileRead::Unreadable;
    }
    struct stat opened {};
    return openAndRead(file, content, opened, limit, OverLimit::Cut);
}

} // namespace quendal::store

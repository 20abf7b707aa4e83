// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/file_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace quendal::store {
namespace {

constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

} // namespace

FileLines::~FileLines() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

FileRead FileLines::open(const std::filesystem::path& file) {
    return openRegularFile(file, fd_);
}

// Moves the unread bytes to the front (or makes the buffer larger, when they fill it) and reads the next
// block after them.
bool FileLines::readMore() {
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        searched_ = searched_ > begin_ ? searched_ - begin_ : 0;
        begin_ = 0;
    }
    if (buffer_.size() - end_ < kBlockSize) {
        buffer_.resize(std::max(buffer_.size() * 2, end_ + kBlockSize));
    }
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            atEnd_ = true;
            failed_ = n < 0;
            return false;
        }
        end_ += static_cast<std::size_t>(n);
        return true;
    }
}

// The line at the end of the bytes read: more are read first, unless the file has ended.
bool FileLines::nextAfterRead(std::string_view& line) {
    if (fd_ < 0 || failed_) {
        return false;
    }
    for (;;) {
        const std::size_t stop = lineEndAtOrAfter(std::max(begin_, searched_));
        searched_ = stop;
        // A CR at the end of the bytes read may be the first half of a CR LF.
        const bool complete = stop < end_ && (buffer_[stop] == '\n' || stop + 1 < end_ || atEnd_);
        if (complete) {
            const std::size_t endLength =
                buffer_[stop] == '\r' && stop + 1 < end_ && buffer_[stop + 1] == '\n' ? 2 : 1;
            line = std::string_view(buffer_.data() + begin_, stop - begin_);
            begin_ = stop + endLength;
            return true;
        }
        if (!atEnd_) {
            if (!readMore() && failed_) {
                return false;
            }
            continue;
        }
        if (begin_ == end_) {
            return false;
        }
        // The last line, without its line end.
        line = std::string_view(buffer_.data() + begin_, end_ - begin_);
        begin_ = end_;
        return true;
    }
}

} // namespace quendal::store

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lines of a regular file, one after the other, read block by block: a file of any size is read
// through a buffer of a few tens of kilobytes (more only for a longer line), never held whole. Lines end
// in CR LF, LF or CR, as in the profile format; a last line without its line end is a line too.

#include "store/regular_file.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace quendal::store {

class FileLines {
  public:
    FileLines() = default;
    ~FileLines();
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;

    // Opens the file as readRegularFile does: only a regular file, without blocking.
    FileRead open(const std::filesystem::path& file);
    // The next line without its line end, valid until the next call; false at the end of the file and
    // after a read error.
    bool next(std::string_view& line);
    // Whether a read failed before the end of the file.
    bool failed() const { return failed_; }

  private:
    bool readMore();
    std::size_t find(char c, std::size_t& remembered) const;

    int fd_ = -1;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // the unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    // Where the next CR and LF at or after begin_ lie (end_ when the buffer holds none), or kUnknown: each
    // is looked for again only once a line has passed it, so that each byte is looked at about once.
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    std::size_t nextCarriageReturn_ = kUnknown;
    std::size_t nextLineFeed_ = kUnknown;
    bool atEnd_ = false;
    bool failed_ = false;
};

} // namespace quendal::store

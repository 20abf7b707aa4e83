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
    std::size_t lineEndAtOrAfter(std::size_t from) const;

    int fd_ = -1;
    std::vector<char> buffer_;
    std::size_t begin_ = 0; // the unread bytes are [begin_, end_)
    std::size_t end_ = 0;
    // The bytes from begin_ up to here hold no line end: a line longer than the bytes read is not looked
    // at again from its start when more are read.
    std::size_t searched_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
};

} // namespace quendal::store

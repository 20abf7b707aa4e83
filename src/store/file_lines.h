// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lines of a regular file, one after the other, read block by block: a file of any size is read
// through a buffer of a few tens of kilobytes (more only for a longer line), never held whole. Lines end
// in CR LF, LF or CR, as in the profile format; a last line without its line end is a line too.

#include "store/regular_file.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // after a read error. Inline: a log's reader calls it for each of a million lines.
    bool next(std::string_view& line) {
        if (begin_ < end_ && !failed_) {
            const std::size_t stop = lineEndAtOrAfter(std::max(begin_, searched_));
            // A CR at the end of the bytes read may be the first half of a CR LF: that line, and one
            // without its end, is taken by nextAfterRead.
            if (stop + 1 < end_) {
                const char* data = buffer_.data();
                const std::size_t endLength = data[stop] == '\r' && data[stop + 1] == '\n' ? 2 : 1;
                line = std::string_view(data + begin_, stop - begin_);
                begin_ = stop + endLength; // past searched_, which is at most stop
                return true;
            }
        }
        return nextAfterRead(line);
    }
    // Whether a read failed before the end of the file.
    bool failed() const { return failed_; }

  private:
    bool nextAfterRead(std::string_view& line);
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

// The first CR or LF at or after `from`, end_ when there is none: both line ends in one pass, sixteen
// bytes at a time (eight without SSE2; a memchr for each, called anew for every line, cost more than the
// search on lines of some tens of bytes).
inline std::size_t FileLines::lineEndAtOrAfter(std::size_t from) const {
    const char* data = buffer_.data();
    std::size_t at = from;
#if defined(__SSE2__)
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; at + 16 <= end_; at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const int marks = _mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, carriageReturn), _mm_cmpeq_epi8(bytes, lineFeed)));
        if (marks != 0) {
            return at + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(marks)));
        }
    }
#else
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
        for (; at + 8 <= end_; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + at, sizeof word);
            const std::uint64_t carriageReturns = word ^ (kOnes * '\r');
            const std::uint64_t lineFeeds = word ^ (kOnes * '\n');
            // The high bit of each byte that is zero here; bytes after the first such byte may be marked
            // wrongly, but not those before it, so the lowest mark is exact.
            const std::uint64_t marks =
                (((carriageReturns - kOnes) & ~carriageReturns) | ((lineFeeds - kOnes) & ~lineFeeds)) &
                kHighBits;
            if (marks != 0) {
                return at + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
            }
        }
    }
#endif
    while (at < end_ && data[at] != '\r' && data[at] != '\n') {
        ++at;
    }
    return at;
}

} // namespace quendal::store

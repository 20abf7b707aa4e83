// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a CSV field from outside needs quotes or the apostrophe of text: inline, since the report's
// CSV asks it for both texts of each of a million rows.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace quendal::core {

namespace csv_detail {

inline constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The high bit of each byte of the word that equals c (and perhaps of a byte above one that does: enough
// to tell whether any does).
inline std::uint64_t bytesEqualTo(std::uint64_t word, char c) {
    const std::uint64_t others = word ^ (kLowBits * static_cast<unsigned char>(c));
    return (others - kLowBits) & ~others & kHighBits;
}

// The high bits of the word's bytes that are the separator, a quote or a line break (and perhaps of bytes
// above one): zero when it holds none.
inline std::uint64_t quoteCharacterBits(std::uint64_t word) {
    return bytesEqualTo(word, ';') | bytesEqualTo(word, '"') | bytesEqualTo(word, '\r') |
           bytesEqualTo(word, '\n');
}

inline std::uint64_t wordAt(const char* data) {
    std::uint64_t word = 0;
    std::memcpy(&word, data, sizeof word);
    return word;
}

// The text of fewer than eight bytes in one word, its bytes looked at more than once where it is shorter
// than four, without a byte outside it: overlapping loads, as memcpy does for short copies.
inline std::uint64_t shortTextWord(std::string_view text) {
    const char* data = text.data();
    const std::size_t size = text.size();
    if (size >= 4) {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        std::memcpy(&first, data, sizeof first);
        std::memcpy(&last, data + size - 4, sizeof last);
        return first | std::uint64_t{last} << 32;
    }
    if (size == 0) {
        return 0;
    }
    const auto byte = [data](std::size_t at) {
        return std::uint64_t{static_cast<unsigned char>(data[at])};
    };
    return byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
}

// The quoteCharacterBits of all of the text's words: zero when the text holds nothing that needs quotes.
// Eight bytes at a time, the last word overlapping the one before, since most fields are short and need
// none.
inline std::uint64_t quoteCharacterBitsOf(std::string_view text) {
    const char* data = text.data();
    const std::size_t size = text.size();
    if (size < 8) {
        return quoteCharacterBits(shortTextWord(text));
    }
    std::uint64_t bits = 0;
    for (std::size_t at = 0; at + 8 < size; at += 8) {
        bits |= quoteCharacterBits(wordAt(data + at));
    }
    return bits | quoteCharacterBits(wordAt(data + size - 8));
}

// Whether a spreadsheet would take the text as a formula or a number. Loops rather than find_first_not_of
// and find, which call memchr for a text of a few characters.
inline bool looksLikeFormulaOrNumber(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && text[first] == ' ') {
        ++first;
    }
    const char start = first == text.size() ? ' ' : text[first];
    return start == '=' || start == '+' || start == '-' || start == '@' || start == '\t' || start == '\r' ||
           (start >= '0' && start <= '9');
}

} // namespace csv_detail

// Whether appendCsvText appends both texts as they stand: neither needs quotes or the apostrophe. The two
// texts of a row in one look.
inline bool arePlainCsvTexts(std::string_view first, std::string_view second) {
    using csv_detail::looksLikeFormulaOrNumber;
    using csv_detail::quoteCharacterBitsOf;
    return !looksLikeFormulaOrNumber(first) && !looksLikeFormulaOrNumber(second) &&
           (quoteCharacterBitsOf(first) | quoteCharacterBitsOf(second)) == 0;
}

} // namespace quendal::core

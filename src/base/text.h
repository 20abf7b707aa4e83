// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Text helpers. Text inside the program is UTF-8; a length counts characters (a UTF-8 sequence is one
// character, any other byte is one too).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace quendal {

inline constexpr std::size_t kMaxTextLength = 255;

std::size_t characterCount(std::string_view text);

// Whether the bytes are all ASCII, eight at a time, inline: most texts of the program and of its logs are,
// and a line of a log is asked once.
inline bool isAsciiText(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    const char* data = text.data();
    std::uint64_t any = 0;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + at, sizeof word);
        any |= word;
    }
    for (; at < text.size(); ++at) {
        any |= static_cast<unsigned char>(data[at]);
    }
    return (any & kHighBits) == 0;
}

// Whether two texts are the same, compared in place eight bytes at a time: for texts of a few bytes
// compared many times over (a destination, a currency, for each line of a log), cheaper than a call of
// memcmp.
inline bool sameShortText(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) {
        return false;
    }
    if (size < 8) {
        for (std::size_t i = 0; i < size; ++i) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }
    const auto wordsDiffer = [&a, &b](std::size_t at) {
        std::uint64_t left = 0;
        std::uint64_t right = 0;
        std::memcpy(&left, a.data() + at, sizeof left);
        std::memcpy(&right, b.data() + at, sizeof right);
        return left != right;
    };
    for (std::size_t at = 0; at + 8 < size; at += 8) {
        if (wordsDiffer(at)) {
            return false;
        }
    }
    return !wordsDiffer(size - 8); // the last word, overlapping the one before
}

// The first n characters of a text.
std::string leftCharacters(std::string_view text, std::size_t n);
// A number of 0 to 99 with a leading zero ("05"); a larger one whole.
std::string twoDigits(long long value);

// The text with blanks after it (padRight) or before it (padLeft) up to width characters; a longer text
// whole.
std::string padRight(const std::string& text, std::size_t width);
std::string padLeft(const std::string& text, std::size_t width);

// A message of the boxes in one line: a blank for each of its line breaks (CR LF, CR or LF).
std::string oneLine(std::string_view text);

// Without the blanks (spaces and tabs) at either end, or only at the start.
std::string_view trimBlanks(std::string_view text);
std::string_view trimLeadingBlanks(std::string_view text);

bool isValidUtf8(std::string_view bytes);
std::string windows1252ToUtf8(std::string_view bytes);
// The same appended to out, whose room is kept: a reader that decodes line after line allocates once.
void appendWindows1252AsUtf8(std::string& out, std::string_view bytes);
// Bytes from outside: kept when they are UTF-8, taken as Windows-1252 otherwise.
std::string decodeExternalText(std::string_view bytes);
// The text with every control character as one blank: the C0 controls (tab and line feed among them),
// DEL, and the C1 controls U+0080 to U+009F (a terminal takes U+009B as the start of an escape
// sequence). Bytes that are not UTF-8 are kept; decode a text from outside first.
std::string replaceControlCharacters(std::string_view utf8);
// The bytes without the UTF-8 byte order mark that some editors put at the start of a file.
std::string_view withoutByteOrderMark(std::string_view bytes);

// Case folding and upper case for Latin, Greek and Cyrillic letters (umlauts included).
std::string foldCase(std::string_view text);
std::string upperCase(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// The order of sorted lists: letters compare without regard to case and accents (Ä with A, ß as ss),
// ties are broken by case and then by the bytes, so that the order is total. Negative, 0 or positive.
int compareText(std::string_view a, std::string_view b);

// What compareText compares of one text, made once: sorting many texts by their keys makes one key per
// text instead of two per comparison. compareSortKeys(sortKeyOf(a), sortKeyOf(b)) == compareText(a, b).
struct TextSortKey {
    std::string letters; // the base letters without case and accents, in UTF-8 (which keeps their order)
    std::string folded;  // the text without case
    std::string text;
};
TextSortKey sortKeyOf(std::string_view text);
int compareSortKeys(const TextSortKey& a, const TextSortKey& b);
// The positions of the texts in the order of compareText, each text's key made once.
std::vector<std::size_t> textOrder(const std::vector<std::string>& texts);

} // namespace quendal

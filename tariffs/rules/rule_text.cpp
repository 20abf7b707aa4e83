// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "rule_text.h"

#include <cstddef>

namespace quendal::rules {
namespace {

// Trims and compares pieces of a rule file and makes them fit for a message. Quoting goes through
// printable, which walks its input one UTF-8 character at a time with sequenceLength and replaces
// what it cannot show. The functions share no state and can be called in any order.
constexpr std::size_t kQuotedCharacters = 40;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of the UTF-8 sequence at the start of bytes, or 0 when none begins there.
std::size_t sequenceLength(std::string_view bytes) {
    // bytes must not be empty, which the loop in printable ensures. The cast keeps bytes from 0x80
    // up positive where char is signed.
    const auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 0;
    // The smallest code that needs this length: C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    unsigned minimum = 0;
    unsigned code = 0;
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool equalsWord(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only text is lowered, so an upper-case letter in word would match nothing.
        if (lowerAscii(text[i]) != word[i]) {
            return false;
        }
    }
    return true;
}

std::string printable(std::string_view text) {
    std::string result;
    std::size_t characters = 0;
    while (!text.empty()) {
        // Tested before the next character is added, so a text of exactly 40 characters ends
        // without an ellipsis.
        if (characters == kQuotedCharacters) {
            return result + "…";
        }
        const std::size_t length = sequenceLength(text);
        const auto byte = static_cast<unsigned char>(text[0]);
        // Control characters such as a line break become "?" too. A bad byte is skipped alone, so
        // reading resumes at the next one.
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            result += '?';
            text.remove_prefix(1);
        } else {
            result += text.substr(0, length);
            text.remove_prefix(length);
        }
        ++characters;
    }
    return result;
}

std::string quotedText(std::string_view text) {
    return "„" + printable(text) + "“";
}

std::string hundredthsText(std::int64_t hundredths) {
    const bool negative = hundredths < 0;
    // Negated as unsigned, because the smallest std::int64_t has no positive counterpart.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(hundredths) : static_cast<std::uint64_t>(hundredths);
    const std::uint64_t cents = magnitude % 100;
    return (negative ? "-" : "") + std::to_string(magnitude / 100) + "," + (cents < 10 ? "0" : "") +
           std::to_string(cents);
}

} // namespace quendal::rules

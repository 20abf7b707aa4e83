// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/display_format.h"

#include "base/text.h"

namespace quendal::ui {

namespace {

// Unsigned, so that the magnitude of the smallest number has room.
std::uint64_t magnitudeOf(std::int64_t value) {
    // Subtracting in unsigned arithmetic wraps, so -138 gives 138 and the smallest value gives
    // 2^63, which signed negation could not hold.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

void appendDigits(std::string& text, std::uint64_t value) {
    // The largest unsigned 64-bit value, 18446744073709551615, fills all 20 places; no terminator
    // is needed, as append takes a range.
    char digits[20];
    char* const end = digits + sizeof digits;
    char* at = end;
    // The body runs at least once, so 0 still gives a digit.
    do {
        *--at = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    text.append(at, end);
}

} // namespace

void appendDecimal(std::string& text, std::int64_t value) {
    if (value < 0) {
        text += '-';
    }
    appendDigits(text, magnitudeOf(value));
}

void appendAmount(std::string& text, std::int64_t amount) {
    const std::uint64_t magnitude = magnitudeOf(amount);
    // The whole part of -5 is 0 and carries no sign, so the minus is written on its own: "-0,05".
    if (amount < 0) {
        text += '-';
    }
    appendDigits(text, magnitude / 100);
    text += ',';
    // For 1380 the remainder 80 gives 8, then 0.
    text += static_cast<char>('0' + magnitude % 100 / 10);
    text += static_cast<char>('0' + magnitude % 10);
}

std::string formatAmount(std::int64_t amount) {
    std::string text;
    appendAmount(text, amount);
    return text;
}

std::string formatDuration(Duration duration) {
    const TimeOfDay t = timeOfDayOf(duration);
    const std::string minutes =
        t.hour > 0 ? std::to_string(t.hour) + ":" + twoDigits(t.minute) : std::to_string(t.minute);
    return minutes + ":" + twoDigits(t.second);
}

} // namespace quendal::ui

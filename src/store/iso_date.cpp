// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/iso_date.h"

#include "base/text.h"

namespace quendal::store {
namespace {

// The number of `count` digits at `start`; nothing when one of them is no digit.
std::optional<int> digitsAt(std::string_view text, std::size_t start, std::size_t count) {
    // The callers ask for four digits at most, so value stays within 9999 and cannot overflow.
    int value = 0;
    for (const char c : text.substr(start, count)) {
        // Signs and blanks fail here too, so "2026-+1-05" is refused although its length and
        // hyphens fit.
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<CalendarDate> parseIsoDate(std::string_view text) {
    // The length is tested first, which keeps the reads at 4 and 7 and the digit positions below
    // inside the text.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int> year = digitsAt(text, 0, 4);
    const std::optional<int> month = digitsAt(text, 5, 2);
    const std::optional<int> day = digitsAt(text, 8, 2);
    // The three results are tested before they are dereferenced for the calendar check.
    if (!year || !month || !day || !isValidDate(*year, *month, *day)) {
        return std::nullopt;
    }
    return CalendarDate{*year, *month, *day};
}

std::string formatIsoDate(const CalendarDate& date) {
    std::string year = std::to_string(date.year);
    // The year 987 becomes "0987"; the test also keeps the unsigned 4 - year.size() from wrapping
    // round for a longer year.
    if (year.size() < 4) {
        year.insert(0, 4 - year.size(), '0');
    }
    return year + "-" + twoDigits(date.month) + "-" + twoDigits(date.day);
}

} // namespace quendal::store

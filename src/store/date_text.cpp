// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/date_text.h"

#include <array>
#include <cstdio>

namespace quendal::store {
namespace {

// Turns text in the user's short date format into a calendar date, and a moment back into such
// text, both guided by the regional settings. Parsing runs a DateScanner once over the text:
// number, separator, number, then perhaps another separator and number. Only afterwards does the
// date order decide which number is day, month or year. The scanner's position only moves forward,
// so its calls must follow the order of the text.
constexpr int kMaxDigits = 4;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the text from left to right.
class DateScanner {
  public:
    DateScanner(std::string_view text, char separator) : text_(text), separator_(separator) {}

    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) {
            ++pos_;
        }
    }

    // A number of one to four digits after optional blanks.
    bool scanNumber(int& value) {
        skipBlanks();
        int digits = 0;
        value = 0;
        while (pos_ < text_.size() && isDigit(text_[pos_])) {
            // Stops at the fifth digit, so "12345" is refused rather than split, and value stays
            // at most 9999 and cannot overflow.
            if (++digits > kMaxDigits) {
                return false;
            }
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        return digits > 0;
    }

    // The date separator after optional blanks. A blank separator is the run of blanks before the next
    // number.
    bool scanSeparator() {
        const std::size_t start = pos_;
        skipBlanks();
        // The blanks are already skipped, so pos_ having moved shows that there were some. Asking
        // for a digit next keeps trailing blanks, as in "24 12 ", from counting as a separator
        // that demands a year.
        if (isBlank(separator_)) {
            return pos_ > start && pos_ < text_.size() && isDigit(text_[pos_]);
        }
        if (pos_ < text_.size() && text_[pos_] == separator_) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool atEndAfterBlanks() {
        skipBlanks();
        return pos_ == text_.size();
    }

  private:
    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
};

// The width is a minimum: 9 gives "9" at width 1 and "09" at width 2, while 12 stays "12" at both.
std::string number(int value, int width) {
    std::array<char, 16> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%0*d", width, value);
    return buffer.data();
}

} // namespace

std::optional<CalendarDate> parseShortDate(std::string_view text, const platform::RegionalSettings& regional,
                                           int currentYear) {
    using Order = platform::RegionalSettings::DateOrder;
    DateScanner scanner(text, regional.dateSeparator);
    int first = 0;
    int second = 0;
    if (!scanner.scanNumber(first) || !scanner.scanSeparator() || !scanner.scanNumber(second)) {
        return std::nullopt;
    }
    CalendarDate date;
    // Failing here is no error: pos_ then stands at the first non-blank or the end, and the end
    // check below judges what is left.
    if (scanner.scanSeparator()) {
        int third = 0;
        if (!scanner.scanNumber(third)) {
            return std::nullopt;
        }
        switch (regional.dateOrder) {
        case Order::DayMonthYear:
            date = {third, second, first};
            break;
        case Order::MonthDayYear:
            date = {third, first, second};
            break;
        case Order::YearMonthDay:
            date = {first, second, third};
            break;
        }
        // "24.12.96" in day-month-year order arrives here as {96, 12, 24} and becomes 1996. Dates
        // without a year do not pass here, so currentYear is used as given.
        if (date.year < 100) {
            date.year += 1900;
        }
    } else if (regional.dateOrder == Order::DayMonthYear) {
        date = {currentYear, second, first};
    } else {
        date = {currentYear, first, second};
    }
    if (!scanner.atEndAfterBlanks() || !isValidDate(date.year, date.month, date.day)) {
        return std::nullopt;
    }
    return date;
}

std::string formatShortDate(LocalDateTime moment, const platform::RegionalSettings& regional) {
    using Order = platform::RegionalSettings::DateOrder;
    const CalendarDate date = decodeDate(moment);
    const std::string day = number(date.day, regional.dayLeadingZero ? 2 : 1);
    const std::string month = number(date.month, regional.monthLeadingZero ? 2 : 1);
    // For 2005, % 100 leaves 5, which the width of 2 turns into "05".
    const std::string year = regional.fourDigitYear ? number(date.year, 4) : number(date.year % 100, 2);
    const char separator = regional.dateSeparator;
    switch (regional.dateOrder) {
    case Order::MonthDayYear:
        return month + separator + day + separator + year;
    case Order::YearMonthDay:
        return year + separator + month + separator + day;
    case Order::DayMonthYear:
        break;
    }
    return day + separator + month + separator + year;
}

} // namespace quendal::store

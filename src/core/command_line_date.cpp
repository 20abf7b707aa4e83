// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/command_line_date.h"

#include "store/date_text.h"
#include "store/log_reader.h"

#include <string>
#include <utility>
#include <vector>

namespace quendal::core {

// Rewrites a year of one or two digits by the log's rule and leaves every other character as
// typed, then hands the text to the short date parser, whose answer is returned unchanged. Text
// without exactly three digit groups reaches the parser untouched.
std::optional<CalendarDate> commandLineDate(std::string_view text, const platform::RegionalSettings& regional,
                                            int currentYear) {
    // The groups of digits; the year is the third one (the first in the year-month-day order).
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] >= '0' && text[i] <= '9') {
            const std::size_t start = i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                ++i;
            }
            // Start and length of the group: "5.3.07" gives (0,1), (2,1) and (4,2).
            groups.emplace_back(start, i - start);
        } else {
            ++i;
        }
    }
    std::string written(text);
    if (groups.size() == 3) {
        const auto [start, length] =
            groups[regional.dateOrder == platform::RegionalSettings::DateOrder::YearMonthDay ? 0 : 2];
        // A group holds at least one digit, so std::stoi gets one or two here and cannot throw; a
        // longer year stays as written.
        if (length <= 2) {
            const int year = std::stoi(written.substr(start, length));
            written.replace(start, length, std::to_string(store::yearOfTwoDigits(year)));
        }
    }
    return store::parseShortDate(written, regional, currentYear);
}

} // namespace quendal::core

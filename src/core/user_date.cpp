// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/user_date.h"

#include "store/date_text.h"
#include "store/iso_date.h"
#include "store/log_reader.h"

#include <string>
#include <utility>
#include <vector>

namespace quendal::core {

// Turns a date the user wrote into a calendar date: the ISO form is tried first, then the regional
// short date, whose two-digit year is widened before the store's parser reads the text. sinceDate
// runs the same path with no current year, so its text must name the year.
std::optional<CalendarDate> commandLineDate(std::string_view text, const platform::RegionalSettings& regional,
                                            std::optional<int> currentYear) {
    if (const std::optional<CalendarDate> iso = store::parseIsoDate(text)) {
        return iso;
    }
    // The groups of digits; the year is the third one (the first in the year-month-day order).
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] >= '0' && text[i] <= '9') {
            const std::size_t start = i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                ++i;
            }
            groups.emplace_back(start, i - start);
        } else {
            ++i;
        }
    }
    // Without three groups of digits the year has to come from the caller.
    if (groups.size() != 3 && !currentYear) {
        return std::nullopt;
    }
    std::string written(text);
    if (groups.size() == 3) {
        const auto [start, length] =
            groups[regional.dateOrder == platform::RegionalSettings::DateOrder::YearMonthDay ? 0 : 2];
        // In day-month-year order "01.12.26" has its third group at 6 with length 2, and only
        // those two characters are replaced.
        if (length <= 2) {
            const int year = std::stoi(written.substr(start, length));
            written.replace(start, length, std::to_string(store::yearOfTwoDigits(year)));
        }
    }
    // The 0 stands in only when the text has three groups.
    return store::parseShortDate(written, regional, currentYear.value_or(0));
}

std::optional<CalendarDate> sinceDate(std::string_view sinceText,
                                      const platform::RegionalSettings& regional) {
    if (const std::optional<CalendarDate> date = commandLineDate(sinceText, regional, std::nullopt)) {
        return date;
    }
    // The regional reading wins where both would fit.
    return commandLineDate(sinceText, platform::RegionalSettings::german(), std::nullopt);
}

} // namespace quendal::core

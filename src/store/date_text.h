// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Dates in the user's short date format.

#include "base/date_time.h"
#include "platform/regional_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace quendal::store {

// A date read in the short date format: two or three numbers of one to four digits, in the order of the
// regional settings, joined by the date separator. Blanks (spaces and tabs) before and between the parts
// are skipped, and after the last number only blanks may follow. A third number gives the year, and a
// year below 100 means 1900 plus that number; a separator after the second number must be followed by
// the year. Two numbers are a date in currentYear: day and month in the day-month-year order, month and
// day in the other two. With a blank as the separator, the blanks between two numbers separate them.
// Nothing when the text is no such date or the date does not exist in the calendar.
std::optional<CalendarDate> parseShortDate(std::string_view text, const platform::RegionalSettings& regional,
                                           int currentYear);

// The date of a moment in the short date format: day, month and year in the order of the regional
// settings, joined by the date separator, day and month with or without a leading zero, the year with
// four digits or its last two. German settings give dd.MM.yy ("09.12.96").
std::string formatShortDate(LocalDateTime moment, const platform::RegionalSettings& regional);

} // namespace quendal::store

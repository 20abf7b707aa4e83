// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the program counts a date as a holiday, read from its files alone (for quendal --tariff): holidays
// are considered (settings "Options", "FestivalsDetect", on by default) and the holiday list names the date.

#include "base/date_time.h"
#include "platform/program_paths.h"
#include "platform/regional_settings.h"

#include <string>

namespace quendal::core {

struct ListedHoliday {
    bool holiday = false;
    std::string problem; // a holiday list that cannot be read or holds an item that is no date, in one line
};

ListedHoliday listedHoliday(const platform::ProgramPaths& paths, const platform::RegionalSettings& regional,
                            const CalendarDate& date);

} // namespace quendal::core

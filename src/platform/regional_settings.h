// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace quendal::platform {

// The user's regional date and time conventions.
struct RegionalSettings {
    enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

    DateOrder dateOrder = DateOrder::DayMonthYear;
    char dateSeparator = '.';
    char timeSeparator = ':';
    bool hourLeadingZero = true; // the long time format pads hours to two digits
    bool twelveHourClock = false;
    std::string amMarker; // only on a 12-hour clock
    std::string pmMarker;
    // How the short date format writes its fields: days and months padded to two digits ("dd", "MM"),
    // the year with four digits ("yyyy") or its last two ("yy"). German settings: dd.MM.yy.
    bool dayLeadingZero = true;
    bool monthLeadingZero = true;
    bool fourDigitYear = false;

    static RegionalSettings german() { return {}; }
};

} // namespace quendal::platform

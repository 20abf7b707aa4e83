// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// quendal --tariff: what a tariff library charges on a day. The library is asked as the program asks it:
// the tariff day of the date (with its weekday and the holiday flag), then the tariff time of every
// minute, and per tariff time the unit length of every area.

#include "base/date_time.h"
#include "tariff/tariff_library.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quendal::core {

// Minutes of the day, the first included, the end not: 0 to 120 is 00:00 to 02:00.
struct TariffSpan {
    int firstMinute = 0;
    int endMinute = 0;
};

struct TariffTableTime {
    std::int16_t index = 0;
    std::string name;
    std::vector<TariffSpan> spans;         // in the order of the day
    std::vector<std::int16_t> unitLengths; // per area, hundredths of a second
};

struct TariffTable {
    CalendarDate date;
    bool holiday = false;
    std::string version; // whole, not cut at 255 characters
    std::int16_t pfPerUnit = 0;
    std::string currency;
    std::vector<std::string> areas;
    std::vector<TariffTableTime> times; // in the order in which they first hold that day
};

TariffTable tariffTable(const tariff::TariffLibrary& library, const CalendarDate& date, bool holiday);

// The price of a minute at a unit length, in ten-thousandths of the currency, the nearest one (a half
// rounded away from 0); 0 for a unit length of 0 or less.
std::int64_t pricePerMinute(std::int16_t pfPerUnit, std::int16_t unitLength);

// The table for reading: the library's path and version text, the day, the price of a unit, then each
// tariff time with its hours and per area the unit length and the price of a minute.
std::string tariffTableText(const TariffTable& table, const std::filesystem::path& library);

// The table as CSV (core/csv_field.h): a header row, then one row per span of a tariff time and area, in
// the order of the day: date (dd.mm.yyyy), from and to (hh:mm, the end of the day 24:00), tariff time,
// area, unit length in seconds, price of a unit, price of a minute, currency. A unit length of 0 or less
// leaves the unit length and the price of a minute empty.
std::string tariffTableCsv(const TariffTable& table);

} // namespace quendal::core

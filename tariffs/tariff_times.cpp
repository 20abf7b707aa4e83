// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "tariff_times.h"

#include "tariff_areas.h"

#include <array>
#include <cstddef>

namespace quendal::tarif96 {
namespace {

// One row per tariff time. Several rows share a name and differ in their lengths, so a row is
// identified by its index and not by its name.
struct TariffTimeEntry {
    const char* name;
    // Hundredths of a second, per area: City, Regio 50, Regio 200, Fern.
    std::array<std::int16_t, kAreaCount> unitLength;
};

// The names are shared by the rows of all rate tables, so a change here shows in each tariff that
// has the period.
constexpr const char* kVormittag = "Vormittag";
constexpr const char* kNachmittag = "Nachmittag";
constexpr const char* kFreizeit = "Freizeit";
constexpr const char* kMondschein = "Mondschein";
constexpr const char* kNacht = "Nacht";

// In the order of the TariffTime indexes.
constexpr std::array<TariffTimeEntry, kTariffTimeCount> kTariffTimes = {{
    // 1 January 1996
    {kVormittag, {9000, 2600, 1200, 1150}},
    {kNachmittag, {9000, 3000, 1350, 1250}},
    {kFreizeit, {15000, 4500, 2150, 2000}},
    {kMondschein, {24000, 6000, 3000, 2500}},
    {kNacht, {24000, 12000, 12000, 12000}},
    // 1 July 1996: Regio 200 and Fern changed
    {kVormittag, {9000, 2600, 1300, 1200}},
    {kNachmittag, {9000, 3000, 1400, 1350}},
    {kFreizeit, {15000, 4500, 2250, 2150}},
    {kMondschein, {24000, 6000, 3600, 3000}},
    {kNacht, {24000, 12000, 12000, 12000}},
    // Holidays from 1 July 1996
    {kFreizeit, {15000, 4500, 3600, 3600}},
    {kMondschein, {24000, 6000, 3600, 3600}},
    // Working days 27 to 30 December
    {kVormittag, {9000, 3600, 3600, 3600}},
    {kNachmittag, {9000, 3600, 3600, 3600}},
    {kFreizeit, {15000, 4500, 3600, 3600}},
    {kMondschein, {24000, 6000, 3600, 3600}},
    {kNacht, {24000, 12000, 12000, 12000}},
}};

// Both lookups below go through this range check. The rows are picked by position, so a new
// TariffTime enumerator needs its row at the same place in the table.
const TariffTimeEntry* findTariffTime(int tariffTime) {
    if (tariffTime < 0 || tariffTime >= kTariffTimeCount) {
        return nullptr;
    }
    return &kTariffTimes[static_cast<std::size_t>(tariffTime)];
}

} // namespace

// The name does not tell the rate table: kJan96Vormittag and kJul96Vormittag both give
// "Vormittag".
const char* tariffTimeName(int tariffTime) {
    const TariffTimeEntry* entry = findTariffTime(tariffTime);
    return entry == nullptr ? "" : entry->name;
}

std::int16_t unitLength(int area, int tariffTime) {
    const TariffTimeEntry* entry = findTariffTime(tariffTime);
    // The area is checked here because findTariffTime knows only the tariff time. Both must be
    // valid before the array is read. The 0 marks an unlisted pair, as no row holds a 0, so a
    // caller must test for it before dividing by the length.
    if (entry == nullptr || area < 0 || area >= kAreaCount) {
        return 0;
    }
    // Fern (3) at kJul96Vormittag (5) reads the sixth row's last value, 1200, which is 12 seconds
    // per unit. At kJan96Vormittag (0) it is 1150, or 11.5 seconds.
    return entry->unitLength[static_cast<std::size_t>(area)];
}

} // namespace quendal::tarif96

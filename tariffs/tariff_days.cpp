// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "tariff_days.h"

#include <array>
#include <cstddef>

namespace quendal::tarif96 {
namespace {

// In the order of the TariffDayIndex indexes.
constexpr std::array<TariffDay, kTariffDayCount> kTariffDays = {{
    {.name = "Werktag bis 30.6.1996",
     .schedule = DaySchedule::Werktag,
     .vormittag = kJan96Vormittag,
     .nachmittag = kJan96Nachmittag,
     .freizeit = kJan96Freizeit,
     .mondschein = kJan96Mondschein,
     .nacht = kJan96Nacht},
    {.name = "Wochenende/Feiertag bis 30.6.1996",
     .schedule = DaySchedule::WochenendeFeiertag,
     .freizeit = kJan96Freizeit,
     .mondschein = kJan96Mondschein},
    {.name = "Werktag",
     .schedule = DaySchedule::Werktag,
     .vormittag = kJul96Vormittag,
     .nachmittag = kJul96Nachmittag,
     .freizeit = kJul96Freizeit,
     .mondschein = kJul96Mondschein,
     .nacht = kJul96Nacht},
    // The weekend units from 1 July 1996 equal the weekday Freizeit and Mondschein units.
    {.name = "Wochenende",
     .schedule = DaySchedule::WochenendeFeiertag,
     .freizeit = kJul96Freizeit,
     .mondschein = kJul96Mondschein},
    {.name = "Feiertag",
     .schedule = DaySchedule::WochenendeFeiertag,
     .freizeit = kFeiertagFreizeit,
     .mondschein = kFeiertagMondschein},
    {.name = "Werktag 27.–30.12.",
     .schedule = DaySchedule::Werktag,
     .vormittag = kDec27To30Vormittag,
     .nachmittag = kDec27To30Nachmittag,
     .freizeit = kDec27To30Freizeit,
     .mondschein = kDec27To30Mondschein,
     .nacht = kDec27To30Nacht},
}};

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and nobody has to
// free it. Callers must check for null unless they pass a TariffDayIndex enumerator below
// kTariffDayCount.
const TariffDay* findTariffDay(int tariffDay) {
    // kTariffDayCount is the last enumerator and so equals the number of days before it, 6.
    // Indexes -1 and 6 both give null, 0 and 5 are the outermost that are found.
    if (tariffDay < 0 || tariffDay >= kTariffDayCount) {
        return nullptr;
    }
    // The cast is sound only after the range check: a negative index would turn into a huge
    // unsigned one. The index picks the row directly, so the table must keep the order of the
    // enumerators.
    return &kTariffDays[static_cast<std::size_t>(tariffDay)];
}

const char* tariffDayName(int tariffDay) {
    const TariffDay* day = findTariffDay(tariffDay);
    // An unlisted index gives an empty text instead of null, so GetDayDesc can pass the result on
    // unchecked.
    return day == nullptr ? "" : day->name;
}

} // namespace quendal::tarif96

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "tariff_periods.h"
#include "tariff_times.h"

namespace quendal::tarif96 {

// Every tariff day: a day type together with the rate table it uses.
enum TariffDayIndex : int {
    kJan96Werktag,
    kJan96WochenendeFeiertag,
    kJul96Werktag,
    kJul96Wochenende,
    kJul96Feiertag,
    kDec27To30Werktag,
    kTariffDayCount
};

inline constexpr int kNoTariffTime = -1;

// A tariff day names the tariff time of each period its schedule has; the other periods hold kNoTariffTime.
struct TariffDay {
    const char* name;
    DaySchedule schedule;
    int vormittag = kNoTariffTime;
    int nachmittag = kNoTariffTime;
    int freizeit = kNoTariffTime;
    int mondschein = kNoTariffTime;
    int nacht = kNoTariffTime;
};

// The tariff day of an index, or null for an index the tariff does not list.
const TariffDay* findTariffDay(int tariffDay);

// The name of a tariff day (for example "Werktag 27.–30.12."), or "" for an index the tariff does not list.
const char* tariffDayName(int tariffDay);

} // namespace quendal::tarif96

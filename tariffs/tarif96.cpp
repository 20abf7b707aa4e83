// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

// TARIF.DLL of the Telekom tariff of 1996 with its revision of 1 July 1996: the ten entry points over the
// tables and rules of tarif96_rules.

#include "tariff_areas.h"
#include "tariff_day_choice.h"
#include "tariff_days.h"
#include "tariff_entry_points.h"
#include "tariff_price.h"
#include "tariff_time_choice.h"
#include "tariff_times.h"
#include "tariff_version.h"

namespace tarif96 = quendal::tarif96;

extern "C" {

// The text functions hand out pointers to constant text in static storage, so the caller must not
// free them.
const char* GetVersionInfo() {
    return tarif96::kVersionInfo;
}

const char* GetAreaDesc(std::int16_t area) {
    return tarif96::areaName(area);
}

std::int16_t GetAreasCount() {
    return tarif96::kAreaCount;
}

const char* GetTimeDesc(std::int16_t tariffTime) {
    return tarif96::tariffTimeName(tariffTime);
}

// Takes the tariff time that GetCurrentTime returns, which in turn takes the tariff day from
// GetCurrentDay. The date reaches the unit length only through these two indexes.
std::int16_t GetDuration(std::int16_t area, std::int16_t tariffTime) {
    return tarif96::unitLength(area, tariffTime);
}

// The cast loses nothing: the result is a TariffTime index, from 0 to kTariffTimeCount - 1.
std::int16_t GetCurrentTime(std::int16_t tariffDay, std::int16_t hour, std::int16_t minute) {
    return static_cast<std::int16_t>(tarif96::chooseTariffTime(tariffDay, hour, minute));
}

// The result is a TariffDayIndex and so fits 16 bits. It has to be worked out again when the date
// changes, since GetCurrentTime sees only hour and minute.
std::int16_t GetCurrentDay(std::int16_t day, std::int16_t month, std::int16_t year, std::int16_t dayOfWeek,
                           bool holiday) {
    return static_cast<std::int16_t>(tarif96::chooseTariffDay(day, month, year, dayOfWeek, holiday));
}

std::int16_t GetPfPerUnit() {
    return tarif96::kPfPerUnit;
}

const char* GetCurrencyDesc() {
    return tarif96::kCurrency;
}

const char* GetDayDesc(std::int16_t tariffDay) {
    return tarif96::tariffDayName(tariffDay);
}
}

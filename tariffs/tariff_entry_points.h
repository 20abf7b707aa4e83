// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

// The ten entry points of a tariff library (TARIF.DLL), looked up by name by the charge counter.
// Texts are zero-terminated UTF-8 in static storage of the library. Only these names are exported;
// everything else in a tariff library is compiled with hidden visibility.

#include <cstdint>

#define QUENDAL_TARIFF_EXPORT __attribute__((visibility("default")))

extern "C" {
QUENDAL_TARIFF_EXPORT const char* GetVersionInfo();
QUENDAL_TARIFF_EXPORT const char* GetAreaDesc(std::int16_t area);
QUENDAL_TARIFF_EXPORT std::int16_t GetAreasCount();
QUENDAL_TARIFF_EXPORT const char* GetTimeDesc(std::int16_t tariffTime);
// The length of one charge unit in hundredths of a second.
QUENDAL_TARIFF_EXPORT std::int16_t GetDuration(std::int16_t area, std::int16_t tariffTime);
QUENDAL_TARIFF_EXPORT std::int16_t GetCurrentTime(std::int16_t tariffDay, std::int16_t hour,
                                                  std::int16_t minute);
// dayOfWeek: 1 Sunday to 7 Saturday.
QUENDAL_TARIFF_EXPORT std::int16_t GetCurrentDay(std::int16_t day, std::int16_t month, std::int16_t year,
                                                 std::int16_t dayOfWeek, bool holiday);
QUENDAL_TARIFF_EXPORT std::int16_t GetPfPerUnit();
QUENDAL_TARIFF_EXPORT const char* GetCurrencyDesc();
QUENDAL_TARIFF_EXPORT const char* GetDayDesc(std::int16_t tariffDay);
}

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace quendal::tarif96 {

// Every tariff time of the 1996 tariff, one per rate table and period, so that the index alone tells the
// unit length (GetDuration has no date).
enum TariffTime : int {
    // Tariff of 1 January 1996, until 30 June 1996. Weekends and holidays use its Freizeit and Mondschein.
    kJan96Vormittag,
    kJan96Nachmittag,
    kJan96Freizeit,
    kJan96Mondschein,
    kJan96Nacht,
    // Revision of 1 July 1996, Monday to Friday. Weekends use its Freizeit and Mondschein, whose units
    // are the same.
    kJul96Vormittag,
    kJul96Nachmittag,
    kJul96Freizeit,
    kJul96Mondschein,
    kJul96Nacht,
    // Holiday rate ("Feiertagstarif") from 1 July 1996: 05-21 and 21-05.
    kFeiertagFreizeit,
    kFeiertagMondschein,
    // Special tariff on the working days from 27 to 30 December, from December 1996.
    kDec27To30Vormittag,
    kDec27To30Nachmittag,
    kDec27To30Freizeit,
    kDec27To30Mondschein,
    kDec27To30Nacht,
    kTariffTimeCount
};

// The name of a tariff time ("Vormittag", "Nachmittag", "Freizeit", "Mondschein", "Nacht"),
// or "" for an index the tariff does not list.
const char* tariffTimeName(int tariffTime);

// The length of one charge unit in hundredths of a second, or 0 for an area or tariff time the tariff
// does not list.
std::int16_t unitLength(int area, int tariffTime);

} // namespace quendal::tarif96

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace quendal::tarif96 {

// The tariff day (a TariffDayIndex) of a date; dayOfWeek counts 1 Sunday to 7 Saturday.
// - Before 1 July 1996 (every earlier year included): the tariff of 1 January 1996, with weekends and
//   holidays on its Freizeit and Mondschein.
// - From 1 July 1996 (every later year included): a holiday has the holiday rate, also on a weekend;
//   Saturday and Sunday the weekend rate; Monday to Friday from 27 to 30 December the special tariff;
//   every other day the weekday rate.
// Any other dayOfWeek counts as Monday to Friday. A date that does not exist is taken as it is
// (31.2.1997 lies between 28.2.1997 and 1.3.1997).
int chooseTariffDay(int day, int month, int year, int dayOfWeek, bool holiday);

} // namespace quendal::tarif96

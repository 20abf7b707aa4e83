// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace quendal::tarif96 {

// The tariff time (a TariffTime index) at hour:minute of a tariff day.
// Hour and minute are taken together as minutes since midnight and wrapped into the day, so 24:00 is
// 00:00, 08:60 is 09:00 and -1:00 is 23:00. A tariff day the tariff does not list counts as a "Werktag"
// of the current rates, so the result is always a tariff time with a unit length in every area.
int chooseTariffTime(int tariffDay, int hour, int minute);

} // namespace quendal::tarif96

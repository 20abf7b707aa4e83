// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace quendal::tarif96 {

// Which clock boundaries a day follows: Monday to Friday five periods, Saturday, Sunday and holidays two.
enum class DaySchedule { Werktag, WochenendeFeiertag };

enum class Period { Vormittag, Nachmittag, Freizeit, Mondschein, Nacht };

inline constexpr int kMinutesPerDay = 24 * 60;

// The period at a minute of the calendar day (0 to 1439). Each boundary belongs to the period it starts:
// Werktag 02:00 Nacht, 05:00 Freizeit, 09:00 Vormittag, 12:00 Nachmittag, 18:00 Freizeit, 21:00 Mondschein;
// WochenendeFeiertag 05:00 Freizeit, 21:00 Mondschein. Before the first boundary the day is still in
// Mondschein, which began at 21:00 the evening before.
Period periodAt(DaySchedule schedule, int minuteOfDay);

} // namespace quendal::tarif96

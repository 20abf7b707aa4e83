// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "tariff_day_choice.h"

#include "tariff_days.h"

namespace quendal::tarif96 {
namespace {

constexpr int kSunday = 1;
constexpr int kSaturday = 7;

// Year, month and day as one number that orders dates (1 July 1996 is 19960701).
constexpr long dateKey(int day, int month, int year) {
    // Month and day take two decimal digits each, so comparing two keys compares year, then month,
    // then day: 30 June 1996 is 19960630 and lies below the revision's 19960701.
    return (year * 100L + month) * 100L + day;
}

constexpr long kRevisionOf1July1996 = dateKey(1, 7, 1996);

bool isRevisionInForce(int day, int month, int year) {
    return dateKey(day, month, year) >= kRevisionOf1July1996;
}

bool isWeekend(int dayOfWeek) {
    return dayOfWeek == kSunday || dayOfWeek == kSaturday;
}

bool isBetween27And30December(int day, int month) {
    return month == 12 && day >= 27 && day <= 30;
}

} // namespace

int chooseTariffDay(int day, int month, int year, int dayOfWeek, bool holiday) {
    // The earlier tariff is settled first because it has one shared day for weekends and holidays,
    // while the checks below tell them apart.
    if (!isRevisionInForce(day, month, year)) {
        return holiday || isWeekend(dayOfWeek) ? kJan96WochenendeFeiertag : kJan96Werktag;
    }
    if (holiday) {
        return kJul96Feiertag;
    }
    if (isWeekend(dayOfWeek)) {
        return kJul96Wochenende;
    }
    // Weekends have already returned, so no weekday test is needed here: Saturday, 28 December
    // 1996, got kJul96Wochenende above.
    if (isBetween27And30December(day, month)) {
        return kDec27To30Werktag;
    }
    return kJul96Werktag;
}

} // namespace quendal::tarif96

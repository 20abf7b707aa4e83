// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "tariff_time_choice.h"

#include "tariff_days.h"
#include "tariff_periods.h"

namespace quendal::tarif96 {
namespace {

int wrappedMinuteOfDay(int hour, int minute) {
    // The remainder keeps the sign of the dividend, so a time before midnight stays negative here
    // and needs one more day added: -1:00 gives -60, then 1380, which is 23:00.
    const int minuteOfDay = (hour * 60 + minute) % kMinutesPerDay;
    return minuteOfDay < 0 ? minuteOfDay + kMinutesPerDay : minuteOfDay;
}

int tariffTimeIn(const TariffDay& day, Period period) {
    switch (period) {
    case Period::Vormittag:
        return day.vormittag;
    case Period::Nachmittag:
        return day.nachmittag;
    case Period::Freizeit:
        return day.freizeit;
    case Period::Mondschein:
        return day.mondschein;
    case Period::Nacht:
        return day.nacht;
    }
    return kNoTariffTime;
}

} // namespace

int chooseTariffTime(int tariffDay, int hour, int minute) {
    const TariffDay* day = findTariffDay(tariffDay);
    if (day == nullptr) {
        // This index is in the table, so day is not null when it is dereferenced below.
        day = findTariffDay(kJul96Werktag);
    }
    // The day's own schedule picks the period. WochenendeFeiertag yields only Freizeit and
    // Mondschein, the two that such days set, so kNoTariffTime does not come out.
    return tariffTimeIn(*day, periodAt(day->schedule, wrappedMinuteOfDay(hour, minute)));
}

} // namespace quendal::tarif96

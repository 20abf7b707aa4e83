// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tariff_day_time.h"

#include "store/holiday_list.h"

namespace quendal::core {

void TariffDayAndTime::updateTariffDay(DateTime today) {
    const CalendarDate date = decodeDate(today);
    bool holiday = false;
    if (settings_.FeierTagCheck.checked()) {
        const std::optional<bool> listed = holidayListNames(date);
        if (!listed) {
            return;
        }
        holiday = *listed;
    }
    meter_.dayIndex = library_.currentDay(
        static_cast<std::int16_t>(date.day), static_cast<std::int16_t>(date.month),
        static_cast<std::int16_t>(date.year), static_cast<std::int16_t>(dayOfWeek(today)), holiday);
}

std::optional<bool> TariffDayAndTime::holidayListNames(const CalendarDate& today) {
    const store::HolidayLookup lookup =
        store::lookUpHoliday(settings_.Feiertagsliste.items(), today, regional_);
    if (lookup.invalidItem) {
        dialogs_.message(store::invalidHolidayDateText(*lookup.invalidItem), "Fehler",
                         platform::DialogIcon::Stop, platform::DialogButtons::Ok);
        return std::nullopt;
    }
    return lookup.named;
}

void TariffDayAndTime::updateTariffTime() {
    meter_.timeIndex = library_.currentTime(meter_.dayIndex, static_cast<std::int16_t>(meter_.tickHour),
                                            static_cast<std::int16_t>(meter_.tickMinute));
    showTariffTime();
}

void TariffDayAndTime::showTariffTime() {
    cost_.showTariffTime(library_.timeDesc(meter_.timeIndex));
}

void TariffDayAndTime::showTariffArea() {
    cost_.showTariffArea(library_.areaDesc(meter_.zoneIndex));
}

void TariffDayAndTime::FeierTagCheckClick() {
    updateTariffDay(clock_.now());
    updateTariffTime();
    settings_.Feiertagsliste.setEnabled(settings_.FeierTagCheck.checked());
}

} // namespace quendal::core

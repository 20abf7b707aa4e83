// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tariff_day_time.h"

#include "store/holiday_list.h"

namespace quendal::core {

// Works out the tariff day and the tariff time through the tariff library, stores them in the
// meter and shows the names in the cost window. The day has to be updated before the time, since
// updateTariffTime looks the time up under the stored dayIndex. tariffTimeAt takes the same path
// through tariffDayOf and tariffTimeOf but writes nothing to the meter, and its BadLine::Passed
// suppresses the message box that updateTariffDay asks for with BadLine::Reported.
void TariffDayAndTime::updateTariffDay(LocalDateTime today) {
    if (const std::optional<std::int16_t> day = tariffDayOf(today, BadLine::Reported)) {
        meter_.dayIndex = *day;
    }
}

std::optional<std::int16_t> TariffDayAndTime::tariffDayOf(LocalDateTime today, BadLine badLine) const {
    const CalendarDate date = decodeDate(today);
    bool holiday = false;
    if (holidays_.FeierTagCheck.checked()) {
        const std::optional<bool> listed = holidayListNames(date, badLine);
        if (!listed) {
            // No day at all rather than an ordinary one: updateTariffDay then leaves dayIndex
            // alone, and tariffTimeAt falls back to it.
            return std::nullopt;
        }
        holiday = *listed;
    }
    return library_.currentDay(static_cast<std::int16_t>(date.day), static_cast<std::int16_t>(date.month),
                               static_cast<std::int16_t>(date.year),
                               static_cast<std::int16_t>(dayOfWeek(today)), holiday);
}

// Every item is read, also after a match, so that a bad line is reported whatever stands before it.
std::optional<bool> TariffDayAndTime::holidayListNames(const CalendarDate& today, BadLine badLine) const {
    const store::HolidayLookup lookup =
        store::lookUpHoliday(holidays_.Feiertagsliste.items(), today, regional_);
    // The bad item is tested before named, so even a list that names today gives no result while
    // one of its items is no date.
    if (lookup.invalidItem) {
        if (badLine == BadLine::Reported) {
            dialogs_.message(store::invalidHolidayDateText(*lookup.invalidItem), "Fehler",
                             platform::DialogIcon::Stop, platform::DialogButtons::Ok);
        }
        return std::nullopt;
    }
    return lookup.named;
}

void TariffDayAndTime::updateTariffTime() {
    meter_.timeIndex = tariffTimeOf(meter_.dayIndex, meter_.tickHour, meter_.tickMinute);
    showTariffTime();
}

std::int16_t TariffDayAndTime::tariffTimeOf(std::int16_t day, std::uint16_t hour,
                                            std::uint16_t minute) const {
    return library_.currentTime(day, static_cast<std::int16_t>(hour), static_cast<std::int16_t>(minute));
}

std::int16_t TariffDayAndTime::tariffTimeAt(LocalDateTime now) const {
    const TimeOfDay time = decodeTime(now);
    return tariffTimeOf(tariffDayOf(now, BadLine::Passed).value_or(meter_.dayIndex),
                        static_cast<std::uint16_t>(time.hour), static_cast<std::uint16_t>(time.minute));
}

void TariffDayAndTime::showTariffTime() {
    cost_.showTariffTime(library_.timeDesc(meter_.timeIndex));
}

void TariffDayAndTime::showTariffArea() {
    cost_.showTariffArea(library_.areaDesc(meter_.zoneIndex));
}

void TariffDayAndTime::FeierTagCheckClick() {
    updateTariffDay(clock_.now());
    // Runs even if the day could not be determined; the time is then looked up under the old
    // dayIndex.
    updateTariffTime();
    holidays_.Feiertagsliste.setEnabled(holidays_.FeierTagCheck.checked());
}

} // namespace quendal::core

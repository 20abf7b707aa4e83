// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tariff day and the tariff time in force, as the tariff library names them: the day follows the
// local calendar and the holiday list (the items of Feiertagsliste, read while FeierTagCheck is
// checked), the time follows the local clock. Their names are shown in the cost window.

#include "base/date_time.h"
#include "base/meter_state.h"
#include "core/tariff_area_display.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/regional_settings.h"
#include "tariff/tariff_library.h"
#include "ui/controls/check_box.h"
#include "ui/controls/list_box.h"
#include "ui/cost_window.h"

#include <cstdint>
#include <optional>

namespace quendal::core {

// The holiday switch and the holiday list of the settings dialog.
struct HolidayControls {
    const ui::CheckBox& FeierTagCheck;
    ui::ListBox& Feiertagsliste;
};

class TariffDayAndTime final : public TariffAreaDisplay {
  public:
    // The names go to the cost window's Tariflabel and ZonenLabel.
    TariffDayAndTime(MeterState& meter, const platform::Clock& clock, const tariff::TariffLibrary& library,
                     ui::CostWindow& cost, HolidayControls holidays, platform::DialogService& dialogs,
                     const platform::RegionalSettings& regional)
        : meter_(meter), clock_(clock), library_(library), cost_(cost), holidays_(holidays),
          dialogs_(dialogs), regional_(regional) {}

    // dayIndex for the local date `today`, a holiday when holidays are considered and an item of the
    // list names that date. An item that is no date in the short date format is reported, and dayIndex
    // stays as it was.
    void updateTariffDay(LocalDateTime today);
    // timeIndex for dayIndex, tickHour and tickMinute; then showTariffTime.
    void updateTariffTime();
    // Tariflabel: the name of timeIndex.
    void showTariffTime();
    // ZonenLabel: the name of zoneIndex. Every change of zoneIndex runs it.
    void showTariffArea() override;
    // The holiday switch: the tariff day and time anew, and the list usable exactly while it is on.
    void FeierTagCheckClick();

    // The tariff time in force at `now`, as the tick determines it, without changing the meter and without
    // a word (a holiday list with a bad line leaves the tariff day as it is): what a status request tells
    // before the first tick, while the meter still holds the tariff time the settings load found.
    std::int16_t tariffTimeAt(LocalDateTime now) const;

  private:
    enum class BadLine { Reported, Passed };
    // The tariff day of the local date `today`; nothing when an item of the holiday list is no date.
    std::optional<std::int16_t> tariffDayOf(LocalDateTime today, BadLine badLine) const;
    // Whether an item names today; nothing when one of them is no date.
    std::optional<bool> holidayListNames(const CalendarDate& today, BadLine badLine) const;
    std::int16_t tariffTimeOf(std::int16_t day, std::uint16_t hour, std::uint16_t minute) const;

    MeterState& meter_;
    const platform::Clock& clock_;
    const tariff::TariffLibrary& library_;
    ui::CostWindow& cost_;
    HolidayControls holidays_;
    platform::DialogService& dialogs_;
    const platform::RegionalSettings& regional_;
};

} // namespace quendal::core

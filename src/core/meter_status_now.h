// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The meter's status at this moment, with the tariff library's names of the tariff area and time and the
// unit length for them: what the running instance answers to quendal --status.

#include "base/meter_state.h"
#include "core/meter_status.h"
#include "core/tariff_day_time.h"
#include "platform/clock.h"
#include "platform/regional_settings.h"
#include "tariff/tariff_library.h"

namespace quendal::core {

// Before the first tick the meter holds the tariff time the settings load found, for midnight: the
// status then tells the tariff time in force now.
MeterStatus meterStatusNow(const MeterState& meter, const platform::Clock& clock,
                           const tariff::TariffLibrary& library, const TariffDayAndTime& tariffDayAndTime,
                           const platform::RegionalSettings& regional);

} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/meter_status_now.h"

namespace quendal::core {

// Gathers the library's names and unit length for the meter's area and a tariff time, then leaves
// the rest to meterStatus. The wall clock picks the tariff time; the monotonic clock measures the
// call.
MeterStatus meterStatusNow(const MeterState& meter, const platform::Clock& clock,
                           const tariff::TariffLibrary& library, const TariffDayAndTime& tariffDayAndTime,
                           const platform::RegionalSettings& regional) {
    const std::int16_t timeIndex =
        meter.lastDate ? meter.timeIndex : tariffDayAndTime.tariffTimeAt(clock.now());
    const std::string area = library.areaDesc(meter.zoneIndex);
    const std::string time = library.timeDesc(timeIndex);
    // Only views of area and time: both strings must live until meterStatus returns.
    const TariffFacts tariff{area, time, library.duration(meter.zoneIndex, timeIndex)};
    return meterStatus(meter, clock.monotonicNow(), tariff, regional);
}

} // namespace quendal::core

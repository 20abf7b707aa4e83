// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The running instance's answer to quendal --status: the meter's state at this moment, with the tariff
// library's names of the tariff area and time and the unit length for them.

#include "core/meter_status.h"
#include "core/program.h"

namespace quendal::core {

std::optional<std::string> Program::statusOf(platform::SingleInstance::StatusFormat format) const {
    if (!application_.running() || tariffDayAndTime_ == nullptr) {
        return std::nullopt;
    }
    // Before the first tick the meter holds the tariff time the settings load found, for midnight.
    const std::int16_t timeIndex =
        meter_.lastDate ? meter_.timeIndex : tariffDayAndTime_->tariffTimeAt(services_.clock.now());
    const std::string area = tariffLibrary_.areaDesc(meter_.zoneIndex);
    const std::string time = tariffLibrary_.timeDesc(timeIndex);
    const TariffFacts tariff{area, time, tariffLibrary_.duration(meter_.zoneIndex, timeIndex)};
    const MeterStatus status =
        meterStatus(meter_, services_.clock.monotonicNow(), tariff, services_.regional);
    return format == platform::SingleInstance::StatusFormat::Json ? statusJson(status) : statusLine(status);
}

} // namespace quendal::core

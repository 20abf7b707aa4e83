// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The running instance's answer to quendal --status: the meter's state at this moment, with the tariff
// library's names of the tariff area and time and the unit length for them.

#include "core/meter_status.h"
#include "core/meter_status_now.h"
#include "core/program.h"

namespace quendal::core {

std::optional<std::string> Program::statusOf(platform::SingleInstance::StatusFormat format) const {
    if (!application_.running() || tariffDayAndTime_ == nullptr) {
        return std::nullopt;
    }
    const MeterStatus status =
        meterStatusNow(meter_, services_.clock, tariffLibrary_, *tariffDayAndTime_, services_.regional);
    return format == platform::SingleInstance::StatusFormat::Json ? statusJson(status) : statusLine(status);
}

} // namespace quendal::core

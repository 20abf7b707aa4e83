// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The moments and durations the tests of the charging speak in.

#include "base/date_time.h"
#include "base/duration.h"

#include <chrono>

namespace quendal::testing {

struct ChargingTimes {
    // 19 December 1996, a Thursday, at the given local time.
    static LocalDateTime at(int hour, int minute, int second, int millisecond = 0) {
        return encodeDate(1996, 12, 19) + encodeTime(hour, minute, second, millisecond);
    }
    static Duration seconds(double count) {
        return std::chrono::round<Duration>(std::chrono::duration<double>(count));
    }
    static double inSeconds(Duration duration) { return std::chrono::duration<double>(duration).count(); }
};

} // namespace quendal::testing

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clock.h"

#include <ctime>

namespace quendal::platform {
namespace {

// Reads the system clocks and turns wall time into local calendar time. Both now-methods join
// seconds and nanoseconds through read(); localOf remembers the last whole second it converted, so
// repeated calls within it skip localtime_r.
Duration read(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

} // namespace

Moment SystemClock::monotonicNow() const {
    // CLOCK_BOOTTIME goes on counting while the machine is suspended, which CLOCK_MONOTONIC does
    // not on Linux.
    return Moment(read(CLOCK_BOOTTIME));
}

WallTime SystemClock::wallNow() const {
    return WallTime(read(CLOCK_REALTIME));
}

// The fields of the local calendar, with the fraction of the second kept.
LocalDateTime SystemClock::localOf(WallTime moment) const {
    // Rounds down also before 1970, so the fraction added at the end is never negative: -0.25 s
    // gives second -1 and fraction 0.75.
    const WallTime second = std::chrono::floor<std::chrono::seconds>(moment);
    if (second != lastSecond_) {
        const auto time = static_cast<time_t>(
            std::chrono::duration_cast<std::chrono::seconds>(second.time_since_epoch()).count());
        tm local{};
        localtime_r(&time, &local);
        lastLocalSecond_ = LocalDateTime(encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                                         encodeTime(local.tm_hour, local.tm_min, local.tm_sec));
        lastSecond_ = second;
    }
    return LocalDateTime(lastLocalSecond_ + (moment - second));
}

} // namespace quendal::platform

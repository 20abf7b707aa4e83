// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clock.h"

#include <cmath>
#include <ctime>

namespace quendal::platform {
namespace {

// 1 January 1970 in days since 30 December 1899.
constexpr double kUnixEpochInDays = 25569.0;

DateTime fromCalendar(const tm& fields, long milliseconds) {
    return encodeDate(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday) +
           encodeTime(fields.tm_hour, fields.tm_min, fields.tm_sec, static_cast<int>(milliseconds));
}

} // namespace

DateTime SystemClock::now() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    return fromCalendar(local, ts.tv_nsec / 1000000);
}

DateTime SystemClock::utcNow() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return kUnixEpochInDays +
           (static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9) / 86400.0;
}

DateTime SystemClock::localFromUtc(DateTime utc) const {
    const long long milliseconds = std::llround((utc - kUnixEpochInDays) * 86400000.0);
    long long seconds = milliseconds / 1000;
    long long rest = milliseconds % 1000;
    if (rest < 0) {
        rest += 1000;
        --seconds;
    }
    const auto time = static_cast<time_t>(seconds);
    tm local{};
    localtime_r(&time, &local);
    return fromCalendar(local, static_cast<long>(rest));
}

} // namespace quendal::platform

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clock.h"

namespace quendal::platform {
namespace {

Duration ofHours(double hours) {
    return std::chrono::round<Duration>(std::chrono::duration<double, std::ratio<3600>>(hours));
}

// The monotonic clock starts as on a machine that has been running for a while.
constexpr Moment kMonotonicStart{std::chrono::hours(100)};

} // namespace

ManualClock::ManualClock(LocalDateTime localStart, double utcOffsetHours)
    : monotonic_(kMonotonicStart), wall_(localStart.time_since_epoch() - ofHours(utcOffsetHours)),
      offset_(ofHours(utcOffsetHours)) {}

void ManualClock::advanceSeconds(double seconds) {
    advance(std::chrono::round<Duration>(std::chrono::duration<double>(seconds)));
}

void ManualClock::setUtcOffsetHours(double hours) {
    offset_ = ofHours(hours);
}

} // namespace quendal::platform

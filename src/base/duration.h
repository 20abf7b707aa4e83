// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Durations: the length of a call, of a unit, of the time left. Counted in whole nanoseconds, as the
// system's clocks give them, so that sums of unit lengths and differences of moments are exact.

#include <chrono>
#include <cstdint>

namespace quendal {

using Duration = std::chrono::nanoseconds;
// The tariff library's unit lengths.
using Hundredths = std::chrono::duration<std::int64_t, std::centi>;
// waitForTime, the length of the destination selection.
using Tenths = std::chrono::duration<std::int64_t, std::deci>;

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// A duration shown as a time of day: its part below 24 hours (whole days are dropped), rounded to the
// nearest millisecond; a negative duration counts as 0.
TimeOfDay timeOfDayOf(Duration duration);

// The time left as the remaining time counts it: its whole seconds, cut towards zero, plus one, so that
// 0.2 s left read 1 and 59.5 s read 60.
std::int64_t secondsLeftShown(Duration left);

} // namespace quendal

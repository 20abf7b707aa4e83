// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The moments of a call (its start, its next unit, the end of its selection) on the system's monotonic
// clock that also counts suspend. Setting the wall clock by hand, an NTP step or a change to or from
// daylight-saving time moves none of them, so none of them changes what a call costs or how long it
// lasted. They are a type of their own: a wall-clock or local time does not compile where a call's moment
// belongs. platform::Clock reads them.

#include "base/duration.h"

#include <chrono>

namespace quendal {

// The clock of a call's moments: the time since the system started, suspend included.
struct MonotonicClock {
    using duration = Duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<MonotonicClock>;
    static constexpr bool is_steady = true;
};

using Moment = MonotonicClock::time_point;

} // namespace quendal

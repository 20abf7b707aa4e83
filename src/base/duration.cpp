// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/duration.h"

namespace quendal {

// Turns durations into figures for display: a time of day with whole days dropped, and a countdown
// in seconds.
TimeOfDay timeOfDayOf(Duration duration) {
    using namespace std::chrono;
    if (duration < Duration::zero()) {
        return {};
    }
    // Rounding comes before the remainder, so 23:59:59.9996 wraps to 0:00:00 instead of showing
    // hour 24.
    const milliseconds inDay = round<milliseconds>(duration) % days(1);
    const hh_mm_ss<milliseconds> split(inDay);
    return {static_cast<int>(split.hours().count()), static_cast<int>(split.minutes().count()),
            static_cast<int>(split.seconds().count()), static_cast<int>(split.subseconds().count())};
}

std::int64_t secondsLeftShown(Duration left) {
    return std::chrono::duration_cast<std::chrono::seconds>(left).count() + 1;
}

} // namespace quendal

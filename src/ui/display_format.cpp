// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/display_format.h"

#include "base/text.h"

namespace quendal::ui {

std::string formatAmount(std::int64_t amount) {
    // Unsigned, so that the magnitude of the smallest amount has room.
    const std::uint64_t magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    return (amount < 0 ? "-" : "") + std::to_string(magnitude / 100) + "," +
           twoDigits(static_cast<long long>(magnitude % 100));
}

std::string formatDuration(Duration duration) {
    const TimeOfDay t = timeOfDayOf(duration);
    const std::string minutes =
        t.hour > 0 ? std::to_string(t.hour) + ":" + twoDigits(t.minute) : std::to_string(t.minute);
    return minutes + ":" + twoDigits(t.second);
}

} // namespace quendal::ui

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two number formats the windows share: amounts in Pfennig and durations.

#include "base/duration.h"

#include <cstdint>
#include <string>

namespace quendal::ui {

// Pfennig as a decimal text with a comma and two decimals, no thousands separator, whatever the regional
// number format: 0 gives "0,00", 5 gives "0,05", 1380 gives "13,80", -138 gives "-1,38". Sums of many calls
// (the report's) go beyond the 32 bits of one amount.
std::string formatAmount(std::int64_t amount);

// formatAmount's text appended to text, without a string of its own (the report writes one per row).
void appendAmount(std::string& text, std::int64_t amount);

// A whole number in decimal digits as std::to_string writes it ("-12", "0", "1996"), appended to text.
void appendDecimal(std::string& text, std::int64_t value);

// A duration in days as minutes and seconds below one hour ("0:00", "9:05", "59:59") and as hours, minutes
// and seconds from one hour on ("1:02:03"); whole days are dropped, so 25 hours read "1:00:00". A negative
// duration (the clock was set back) reads as "0:00".
std::string formatDuration(Duration duration);

} // namespace quendal::ui

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Times and dates as the settings file and the connection log write them.

#include "base/date_time.h"
#include "base/duration.h"
#include "platform/regional_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace quendal::store {

// A duration written as a time of day, in whole seconds (a fraction of a second is dropped), in the user's
// long time format: hours (with a leading zero when the format asks for it), minutes and seconds of two
// digits each, joined by the time separator, and on a 12-hour clock a blank and the morning or afternoon
// marker. German settings give hh:mm:ss. Whole days are dropped; a negative duration counts as 0.
std::string formatLongTime(Duration sinceMidnight, const platform::RegionalSettings& regional);

// A time of day of hours, minutes and optional seconds joined by the time separator, with a morning or
// afternoon marker on a 12-hour clock, as the time since midnight; nothing when the text is no time.
std::optional<Duration> parseTime(std::string_view text, const platform::RegionalSettings& regional);

// A date as "dd.mm.yy": day and month of two digits, a two-digit year, joined by dots.
std::string formatDateDdMmYy(LocalDateTime moment);

} // namespace quendal::store

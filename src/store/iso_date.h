// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Dates in the calendar form of ISO 8601, "2026-12-01": the same whatever the regional settings say, for
// scripts and for users who write dates that way.

#include "base/date_time.h"

#include <optional>
#include <string>
#include <string_view>

namespace quendal::store {

// A date written YYYY-MM-DD: four digits of the year, two of the month and two of the day, joined by
// hyphens, and nothing else. Nothing when the text has another form or the date does not exist in the
// calendar (2026-02-29).
std::optional<CalendarDate> parseIsoDate(std::string_view text);

// The date as YYYY-MM-DD ("2026-12-01"); the year with at least four digits.
std::string formatIsoDate(const CalendarDate& date);

} // namespace quendal::store

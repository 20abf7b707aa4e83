// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The dates the user writes: --from and --to of --report, --date of --tariff, and the "Since" of the
// settings.

#include "base/date_time.h"
#include "platform/regional_settings.h"

#include <optional>
#include <string_view>

namespace quendal::core {

// A date in ISO 8601's form (YYYY-MM-DD, store::parseIsoDate), whatever the regional settings, or in the
// short date format of the regional settings. A year of two digits is read as the log's years are
// (store::yearOfTwoDigits); day and month alone are a date in currentYear, and no date without it.
std::optional<CalendarDate> commandLineDate(std::string_view text, const platform::RegionalSettings& regional,
                                            std::optional<int> currentYear);

// The date since which the totals count, read from the settings' text "Since": the regional short date,
// as a reset of the totals writes it, or "dd.mm.yy", as the first start writes it, or ISO 8601, as
// commandLineDate reads them; the year must be there. Nothing when the text is no such date.
std::optional<CalendarDate> sinceDate(std::string_view sinceText, const platform::RegionalSettings& regional);

} // namespace quendal::core

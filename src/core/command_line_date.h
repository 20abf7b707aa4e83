// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The dates of the command line: --from and --to of --report, --date of --tariff.

#include "base/date_time.h"
#include "platform/regional_settings.h"

#include <optional>
#include <string_view>

namespace quendal::core {

// A date in the short date format of the regional settings. A year of two digits is read as the log's
// years are (store::yearOfTwoDigits); day and month alone are a date in currentYear.
std::optional<CalendarDate> commandLineDate(std::string_view text, const platform::RegionalSettings& regional,
                                            int currentYear);

} // namespace quendal::core

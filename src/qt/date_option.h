// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The date of an option of the command line (--from, --to, --date).

#include "base/date_time.h"
#include "platform/regional_settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace quendal::qt {

// Reads the option's text into date (core::commandLineDate); true also when the option is not given.
// Tells on standard error when the text is no date, with today's date as examples in the regional short
// date format and in ISO 8601, and returns false.
bool readDateOption(const std::optional<std::string>& text, std::string_view option,
                    const platform::RegionalSettings& regional, LocalDateTime today,
                    std::optional<CalendarDate>& date);

} // namespace quendal::qt

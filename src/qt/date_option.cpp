// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/date_option.h"

#include "core/user_date.h"
#include "platform/standard_error.h"
#include "store/date_text.h"
#include "store/iso_date.h"

namespace quendal::qt {

// Turns an optional date argument into a date and explains a bad one to the user. A missing option
// succeeds and leaves date as the caller set it, so true alone does not mean that a date was
// given.
bool readDateOption(const std::optional<std::string>& text, std::string_view option,
                    const platform::RegionalSettings& regional, LocalDateTime today,
                    std::optional<CalendarDate>& date) {
    if (!text) {
        return true;
    }
    // Overwrites whatever date held before, so text that cannot be read leaves it empty.
    date = core::commandLineDate(*text, regional, decodeDate(today).year);
    if (!date) {
        platform::writeStandardError("Kein gültiges Datum für " + std::string(option) + ": " + *text +
                                     " (erwartet wird ein Datum wie " +
                                     store::formatShortDate(today, regional) + " oder " +
                                     store::formatIsoDate(decodeDate(today)) + ").");
    }
    return date.has_value();
}

} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/charge_alert_texts.h"

#include "base/date_time.h"
#include "ui/display_format.h"

#include <algorithm>
#include <limits>

namespace quendal::core {
namespace {

// An amount as the log writes it, the currency text first; a sum beyond the 32-bit range stops at its end.
std::string amountText(std::string_view currencyDesc, std::int64_t amount) {
    const auto shown = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        amount, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    std::string text(currencyDesc);
    if (!text.empty()) {
        text += ' ';
    }
    return text + ui::formatAmount(shown);
}

} // namespace

std::string unitWarningSummary(std::int64_t seconds) {
    return "Nächste Einheit in " + std::to_string(seconds) + (seconds == 1 ? " Sekunde" : " Sekunden");
}

std::string unitWarningBody(std::string_view areaDesc, std::string_view currencyDesc, std::int32_t amount) {
    std::string body(areaDesc);
    if (!body.empty()) {
        body += ", ";
    }
    return body + "bisher " + amountText(currencyDesc, amount);
}

std::string budgetReachedText(int percent, int month, std::int64_t charges, std::int32_t budget,
                              std::string_view currencyDesc) {
    return "Budget für " + std::string(germanMonthName(month)) + " zu " + std::to_string(percent) +
           " % erreicht: " + amountText(currencyDesc, charges) + " von " + amountText(currencyDesc, budget);
}

} // namespace quendal::core

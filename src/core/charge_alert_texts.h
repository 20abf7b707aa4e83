// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The texts of the desktop notifications of the charging: the warning before the next unit and the
// monthly budget.

#include <cstdint>
#include <string>
#include <string_view>

namespace quendal::core {

// "Nächste Einheit in 5 Sekunden" ("in 1 Sekunde" for one).
std::string unitWarningSummary(std::int64_t seconds);
// The tariff area and the amount so far: "Nahzone, bisher DM 1,38" (without an area name "bisher DM 1,38").
std::string unitWarningBody(std::string_view areaDesc, std::string_view currencyDesc, std::int32_t amount);

// "Budget für Dezember zu 80 % erreicht: DM 40,12 von DM 50,00".
std::string budgetReachedText(int percent, int month, std::int64_t charges, std::int32_t budget,
                              std::string_view currencyDesc);

} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tariff information: the tariff time in force, the price of a unit and how long a unit lasts in
// every tariff area at this tariff time, all asked from the tariff library at the moment of the request.

#include "platform/dialogs.h"
#include "tariff/tariff_library.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quendal::core {

inline constexpr std::string_view kTariffInfoCaption = "Tarifinformation";

// The message: "Aktuelle Tarifzeit: " and the name of the tariff time timeIndex, the unit price in the
// library's whole currency text, and one line "<seconds> Sek. nach <area>" per tariff area in the
// library's order, lines broken with CR LF. Prices (Pfennig) and unit lengths (hundredths of a second)
// are written with a decimal comma and two decimals, a negative one with a minus sign. At most 255
// characters; whatever would follow is cut off, also in the middle of a line.
std::string tariffInfoText(const tariff::TariffLibrary& library, std::int16_t timeIndex);

// Shows tariffInfoText in a message box with the caption "Tarifinformation", the information icon and an
// OK button.
void showTariffInfo(const tariff::TariffLibrary& library, std::int16_t timeIndex,
                    platform::DialogService& dialogs);

} // namespace quendal::core

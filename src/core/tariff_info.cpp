// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tariff_info.h"

#include "base/text.h"
#include "ui/display_format.h"

namespace quendal::core {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

} // namespace

std::string tariffInfoText(const tariff::TariffLibrary& library, std::int16_t timeIndex) {
    std::string text = "Aktuelle Tarifzeit: ";
    text += library.timeDesc(timeIndex);
    text += kLineBreak;
    text += kLineBreak;
    text += "Momentan beträgt die Dauer einer";
    text += kLineBreak;
    text += "Gebühreneinheit á ";
    // The price (Pfennig) and the unit lengths (hundredths of a second) are both hundredths, written as the
    // cost window writes its amounts.
    text += ui::formatAmount(library.pfPerUnit());
    text += ' ';
    text += library.currencyDesc();
    text += ':';
    text += kLineBreak;
    text += kLineBreak;
    const std::int16_t areas = library.areasCount();
    // Areas beyond the cut are not asked for.
    for (std::int16_t area = 0; area < areas && characterCount(text) < kMaxTextLength; ++area) {
        text += ui::formatAmount(library.duration(area, timeIndex));
        text += " Sek. nach ";
        text += library.areaDesc(area);
        text += kLineBreak;
    }
    return leftCharacters(text, kMaxTextLength);
}

void showTariffInfo(const tariff::TariffLibrary& library, std::int16_t timeIndex,
                    platform::DialogService& dialogs) {
    dialogs.message(tariffInfoText(library, timeIndex), kTariffInfoCaption, platform::DialogIcon::Information,
                    platform::DialogButtons::Ok);
}

} // namespace quendal::core

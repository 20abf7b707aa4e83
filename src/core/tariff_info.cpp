#include "core/tariff_info.h"

#include "base/text.h"

#include <cstdlib>

namespace quendal::core {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

// A count of hundredths as units with a comma and two decimals: 5 gives 0,05, 2105 gives 21,05.
std::string hundredthsText(std::int16_t hundredths) {
    const int magnitude = std::abs(static_cast<int>(hundredths));
    const int fraction = magnitude % 100;
    std::string text = hundredths < 0 ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += ',';
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

} // namespace

std::string tariffInfoText(const tariff::TariffLibrary& library, std::int16_t timeIndex) {
    std::string text = "Aktuelle Tarifzeit: ";
    text += library.timeDesc(timeIndex);
    text += kLineBreak;
    text += kLineBreak;
    text += "Momentan beträgt die Dauer einer";
    text += kLineBreak;
    text += "Gebühreneinheit á ";
    text += hundredthsText(library.pfPerUnit());
    text += ' ';
    text += library.currencyDesc();
    text += ':';
    text += kLineBreak;
    text += kLineBreak;
    const std::int16_t areas = library.areasCount();
    // Areas beyond the cut are not asked for.
    for (std::int16_t area = 0; area < areas && characterCount(text) < kMaxTextLength; ++area) {
        text += hundredthsText(library.duration(area, timeIndex));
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

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tariff_lists.h"

#include "base/text.h"

namespace quendal::core {
namespace {

// Copies the texts, areas and unit price of a tariff library into the meter state and the windows,
// after the lamps and the detection flag have been reset.
constexpr std::size_t kCurrencyLength = 7;

void darkenLamps(ui::CostWindow& cost) {
    for (const ui::CostWindow::LampRow& row : cost.lamps) {
        row.lamp.assignPicture(cost.LEDoff);
    }
}

} // namespace

void fillTariffLists(const tariff::TariffLibrary& library, MeterState& meter, ui::CostWindow& cost,
                     ui::SettingsDialog& settings) {
    darkenLamps(cost);
    meter.autoDetected = false;
    settings.TarifInfoLabel.setText(library.versionInfo());
    meter.currencyDesc = leftCharacters(library.currencyDesc(), kCurrencyLength);
    const std::int16_t areas = library.areasCount();
    for (std::int16_t area = 0; area < areas; ++area) {
        // The position equals the area index only if the box was empty before this loop, as
        // nothing here clears it.
        settings.NewZoneBox.addItem(library.areaDesc(area));
    }
    meter.pfPerUnit = library.pfPerUnit();
}

} // namespace quendal::core

#pragma once

#include "core/meter_state.h"
#include "tariff/tariff_library.h"
#include "ui/cost_window.h"
#include "ui/settings_dialog.h"

namespace quendal::tariff {

// Takes over what the freshly loaded library offers: all lamps dark, automatic detection not holding,
// the version text on the Info page, the currency text (at most 7 characters), the tariff areas in the
// library's order (so an item's position is its area index) and the unit price.
void fillTariffLists(const TariffLibrary& library, core::MeterState& meter, ui::CostWindow& cost,
                     ui::SettingsDialog& settings);

} // namespace quendal::tariff

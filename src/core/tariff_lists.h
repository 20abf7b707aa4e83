// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/meter_state.h"
#include "tariff/tariff_library.h"
#include "ui/cost_window.h"
#include "ui/settings_dialog.h"

namespace quendal::core {

// Takes over what the freshly loaded library offers: all lamps dark, automatic detection not holding,
// the version text on the Info page, the currency text (at most 7 characters), the tariff areas in the
// library's order (so an item's position is its area index) and the unit price.
void fillTariffLists(const tariff::TariffLibrary& library, MeterState& meter, ui::CostWindow& cost,
                     ui::SettingsDialog& settings);

} // namespace quendal::core

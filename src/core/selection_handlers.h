// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The handlers of the selection window: a click in either list chooses the destination, OK and a double
// click in either list begin the charging, Cancel drops the connection.

#include "base/meter_state.h"
#include "core/connection_tracker.h"
#include "core/tariff_area_display.h"
#include "store/settings_file.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

namespace quendal::core {

struct SelectionContext {
    MeterState& meter;
    ui::CostWindow& cost;
    ui::SettingsDialog& settings;
    ui::SelectionWindow& selection;
    // The phone book's stored tariff areas.
    const store::SettingsFile& file;
    // The name of zoneIndex in the cost window, after every choice.
    TariffAreaDisplay& area;
};

// The destination becomes the selected phone book entry, with its stored tariff area (bounded to 0..15,
// then to the listed areas); the tariff area list loses its selection.
void NrListBoxClick(const SelectionContext& context);
// The destination becomes the selected tariff area; the phone book list loses its selection.
void TarifbereichboxClick(const SelectionContext& context);

// Sets the selection window's handlers (its show and hide steps, the list clicks, OK, Cancel and the
// double clicks); they keep a copy of the context, whose objects must outlive them.
void connectSelectionHandlers(const SelectionContext& context, ConnectionTracker& tracker);

} // namespace quendal::core

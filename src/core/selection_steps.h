// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The show and hide steps of the selection window. While either it or the settings dialog is shown the
// cost window's popup menu does not open and its StartStopButton is disabled; each frees both when it
// hides, whatever the other one shows.

#include "base/meter_state.h"
#include "store/settings_file.h"
#include "ui/controls/popup_menu.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

namespace quendal::core {

// The selection window's show step, each time a connection starts (its lists have just been copied):
// the countdown starts anew (the first countdown step writes the OK button's caption), the Start controls
// are blocked, the selection is not cancelled, the last choice is selected again without a click handler
// and zoneIndex becomes the area of what it selects (the stored area of the entry, read from `file`, or
// the area), the destination is described and shown, and OKButton takes the focus.
void selectionWindowShow(MeterState& meter, ui::CostWindow& cost, const ui::SettingsDialog& settings,
                         ui::SelectionWindow& selection, const store::SettingsFile& file);
// The selection window's hide step: the Start controls are freed, and the choice is kept in selNo (the
// entry's position in the settings dialog's phone book, which may have changed while the window was
// shown) and selArea (-1 for a list without a selection) for the next connection and the settings file.
void selectionWindowHide(MeterState& meter, ui::CostWindow& cost, const ui::SettingsDialog& settings,
                         const ui::SelectionWindow& selection);

// What the show and hide steps of both do with the cost window's popup menu and StartStopButton;
// StartStopButton comes back only while a port is chosen.
void blockStartControls(ui::CostWindow& cost);
void freeStartControls(ui::CostWindow& cost, const ui::SettingsDialog& settings);
// Whether a show step has blocked them and no hide step freed them since: the two are blocked and freed
// together, so the popup menu tells.
bool startControlsBlocked(const ui::PopupMenu& PopupMenu);

} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The windows as the phases of a connection show and hide them: the selection window from the start of a
// call to the end of its selection, the cost window by the use of the port, and whether the settings
// dialog is open. The connection tracker knows the windows through this view only.

#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

namespace quendal::core {

class ConnectionWindows {
  public:
    ConnectionWindows(ui::CostWindow& cost, const ui::SettingsDialog& settings,
                      ui::SelectionWindow& selection)
        : cost_(cost), settings_(settings), selection_(selection) {}

    // The selection window opens with copies of the tariff areas and the phone book (its texts shared, not
    // copied), on top of the other windows; its show step does the rest.
    void openSelection() {
        selection_.Tarifbereichbox.setItems(settings_.NewZoneBox.items());
        selection_.NrListBox.shareItems(settings_.NrListBox);
        selection_.show();
        selection_.setStayOnTop(true);
    }
    // The selection window closes, and the cost window stays on top again as AlwaysOnTop says.
    void closeSelection() {
        selection_.hide();
        selection_.setStayOnTop(false);
        cost_.applyStayOnTop(settings_);
    }
    bool selectionShown() const { return selection_.visible(); }
    bool settingsShown() const { return settings_.visible(); }

    bool costWindowShown() const { return cost_.visible(); }
    // Shown again, it stays on top as AlwaysOnTop says.
    void showCostWindow() {
        cost_.show();
        cost_.applyStayOnTop(settings_);
    }
    void hideCostWindow() { cost_.hide(); }

  private:
    ui::CostWindow& cost_;
    const ui::SettingsDialog& settings_;
    ui::SelectionWindow& selection_;
};

} // namespace quendal::core

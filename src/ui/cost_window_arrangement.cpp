// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost window's gapless column of the chosen panels, and its place in the window order.

#include "ui/cost_window.h"
#include "ui/settings_dialog.h"

namespace quendal::ui {

void CostWindow::arrangePanels(const SettingsDialog& settings) {
    static_assert(kPanelCount == SettingsDialog::kDisplayCheckBoxCount);
    // Panel0 stays at the top; every other panel starts where the shown ones above it end, so a hidden
    // panel lies where the next shown one begins.
    int top = Panel0.top();
    for (std::size_t i = 0; i < kPanelCount; ++i) {
        Panel& panel = *panelColumn[i];
        const bool shown = settings.displayCheckBoxes[i]->checked();
        panel.setTop(top);
        panel.setVisible(shown);
        if (shown) {
            top += panel.height();
        }
    }
    Panel9a.setTop(Panel9.top());
    Panel9a.setVisible(Panel9.visible());

    // The window is always one pixel taller than the column, and its height is set twice in a row.
    const int y = top;
    setHeight(frameHeight() + y);
    setHeight(frameHeight() + y + 1);
    applyStayOnTop(settings);
}

void CostWindow::applyStayOnTop(const SettingsDialog& settings) {
    setStayOnTop(settings.AlwaysOnTop.checked());
}

} // namespace quendal::ui

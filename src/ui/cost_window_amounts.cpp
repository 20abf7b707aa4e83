// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost window's amounts, the date since which the totals count, and its caption.

#include "ui/cost_window.h"
#include "ui/display_format.h"
#include "ui/settings_dialog.h"

namespace quendal::ui {

void CostWindow::showAmounts(const MeterState& meter, SettingsDialog& settings) {
    const std::string single = formatAmount(meter.currentAmount);
    const std::string currency = " " + meter.currencyDesc;
    // While no connection runs the window shows no single cost; the dialog keeps the last connection's.
    Einkostenlabel.setText(meter.online ? single : "0,00");
    Gesamtkostenlabel.setText(formatAmount(meter.totalAmount));
    settings.GesamtkostDisplay.setText(Gesamtkostenlabel.text() + currency);
    // A unit price that is no price counts no units.
    const std::int32_t units = meter.pfPerUnit > 0 ? meter.totalAmount / meter.pfPerUnit : 0;
    settings.GesEinheitDisplay.setText(std::to_string(units));
    settings.EinzKostDisplay.setText(single + currency);
    settings.MostExpDisplay.setText(formatAmount(meter.mostExpensive) + currency);
    settings.LongestDisplay.setText(formatDuration(meter.longestDuration));
}

void CostWindow::showSince(const MeterState& meter, SettingsDialog& settings) {
    settings.Sincelabel.setText(meter.sinceText);
    SinceLabel.setText("seit " + meter.sinceText);
    Panel3.setHint("Gesamtkostenzählung " + SinceLabel.text());
}

// Minimised, the caption is the title under the window's icon.
void CostWindow::showCaption(const MeterState& meter, const SettingsDialog& settings) {
    const int port = settings.ComSelectBox.itemIndex();
    std::string caption = port < 0 ? "Quendal" : "COM " + std::to_string(port + 1);
    if (minimized()) {
        caption += meter.online ? ": " + Einkostenlabel.text() + " " + meter.currencyDesc : ": OFFLINE";
    }
    setCaption(std::move(caption));
}

} // namespace quendal::ui

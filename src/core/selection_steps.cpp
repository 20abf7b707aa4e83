#include "core/selection_steps.h"

namespace quendal::core {
void blockStartControls(ui::CostWindow& cost) {
    cost.PopupMenu.setAutoPopup(false);
    cost.StartStopButton.setEnabled(false);
}

void freeStartControls(ui::CostWindow& cost, const ui::SettingsDialog& settings) {
    cost.PopupMenu.setAutoPopup(true);
    if (settings.ComSelectBox.itemIndex() >= 0) {
        cost.StartStopButton.setEnabled(true);
    }
}

void selectionWindowShow(MeterState& meter, ui::CostWindow& cost, ui::SelectionWindow& selection) {
    selection.TimeLeftGauge.setMaximum(meter.waitForTime);
    blockStartControls(cost);
    selection.TimeLeftGauge.setProgress(0);
    meter.selectionCancelled = false;
    meter.shownCountdownSecond = -1; // no second of a countdown: the first step writes the caption
}

void selectionWindowHide(ui::CostWindow& cost, const ui::SettingsDialog& settings) {
    freeStartControls(cost, settings);
}

} // namespace quendal::core

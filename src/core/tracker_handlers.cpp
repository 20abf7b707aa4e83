#include "core/tracker_handlers.h"

#include "core/selection_steps.h"

namespace quendal::core {

void connectTrackerHandlers(ConnectionTracker& tracker, LineSensing& lines, MeterState& meter,
                            ui::CostWindow& cost, ui::SettingsDialog& settings,
                            ui::SelectionWindow& selection) {
    settings.ComSelectBox.onClick = [&lines] {
        lines.choosePort();
    };
    cost.StartStopButton.onClick = [&tracker] {
        tracker.startStopByHand();
    };
    cost.mStartStop.onClick = [&tracker] {
        tracker.startStopByHand();
    };
    selection.OKButton.onClick = [&tracker] {
        tracker.endSelectionWith(SelectionEnd::Charge);
    };
    selection.Cancelbutton.onClick = [&tracker] {
        tracker.endSelectionWith(SelectionEnd::Cancel);
    };
    selection.onShow = [&meter, &cost, &selection] {
        selectionWindowShow(meter, cost, selection);
    };
    selection.onHide = [&cost, &settings] {
        selectionWindowHide(cost, settings);
    };
}

} // namespace quendal::core

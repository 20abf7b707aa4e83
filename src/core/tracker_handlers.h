#pragma once

#include "base/meter_state.h"
#include "core/connection_tracker.h"
#include "core/line_sensing.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

namespace quendal::core {

// Sets the handlers by which the windows choose the port and start, stop and watch connections: the port
// buttons, StartStopButton and mStartStop, the selection window's OK and Cancel buttons, and its show and
// hide steps.
void connectTrackerHandlers(ConnectionTracker& tracker, LineSensing& lines, MeterState& meter,
                            ui::CostWindow& cost, ui::SettingsDialog& settings,
                            ui::SelectionWindow& selection);

} // namespace quendal::core

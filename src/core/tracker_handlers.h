// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/connection_tracker.h"
#include "core/line_sensing.h"
#include "ui/cost_window.h"
#include "ui/settings_dialog.h"

namespace quendal::core {

// Sets the handlers by which the windows choose the port and start and stop connections: the port
// buttons, StartStopButton and mStartStop. The selection window's are set by connectSelectionHandlers
// (core/selection_handlers.h).
void connectTrackerHandlers(ConnectionTracker& tracker, LineSensing& lines, ui::CostWindow& cost,
                            ui::SettingsDialog& settings);

} // namespace quendal::core

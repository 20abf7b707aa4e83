// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the controls that the line sensing, the connection tracker and the log take stand in the windows:
// cut from them in one place, for the composition root and for the tests that compose the parts as it
// does.

#include "core/connection_log.h"
#include "core/connection_tracker.h"
#include "core/line_sensing.h"
#include "ui/cost_window.h"
#include "ui/settings_dialog.h"

namespace quendal::core {

PortChoiceControls portChoiceControls(ui::CostWindow& cost, ui::SettingsDialog& settings);
ModemLamps modemLamps(const ui::CostWindow& cost);
ConnectionControls connectionControls(ui::CostWindow& cost);
ConnectionOptions connectionOptions(ui::SettingsDialog& settings);
LogControls logControls(ui::CostWindow& cost, ui::SettingsDialog& settings);

} // namespace quendal::core

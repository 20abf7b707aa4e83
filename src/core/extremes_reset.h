// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The reset of the extremes on the page "Gebühren" of the settings dialog: the most expensive and the
// longest connection start again from 0. The totals are not touched (that is the reset of the totals).

#include "base/meter_state.h"
#include "platform/dialogs.h"
#include "ui/cost_window.h"
#include "ui/settings_dialog.h"

#include <string_view>

namespace quendal::core {

inline constexpr std::string_view kResetExtremesQuestion =
    "Möchten Sie die Extremwerte wirklich zurücksetzen?";

// ResetExtremButtonClick: asks; on Yes both extremes become 0, the statistics show them, and the button
// stays greyed until a later charged connection ends. On No nothing changes.
void resetExtremes(MeterState& meter, ui::CostWindow& cost, ui::SettingsDialog& settings,
                   platform::DialogService& dialogs);

} // namespace quendal::core

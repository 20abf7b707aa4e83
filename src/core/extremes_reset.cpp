// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/extremes_reset.h"

namespace quendal::core {

// Clears both extremes in the meter only after a Yes, then redraws the amounts from the meter, so
// the zeros must be set first.
void resetExtremes(MeterState& meter, ui::CostWindow& cost, ui::SettingsDialog& settings,
                   platform::DialogService& dialogs) {
    if (dialogs.message(kResetExtremesQuestion, "Frage", platform::DialogIcon::Question,
                        platform::DialogButtons::YesNo) != platform::DialogAnswer::Yes) {
        return;
    }
    meter.mostExpensive = 0;
    meter.longestDuration = Duration::zero();
    cost.showAmounts(meter, settings);
    // With both extremes at 0, ConnectionTracker::enableOfflineControls comes to the same result.
    settings.ResetExtremButton.setEnabled(false);
}

} // namespace quendal::core

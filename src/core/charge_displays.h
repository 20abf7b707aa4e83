// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The displays that the charging writes: the amounts (in the cost window and the statistics on the
// settings dialog's page "Gebühren"), the caption, the remaining time, the duration and the destination of
// the call, and since when the totals count. The charge meter writes them through this view and knows no
// window; so do the connection tracker at the end of a call, the line sensing, whose port the caption
// names, and the log at a reset of the totals.

#include "base/meter_state.h"
#include "base/moment.h"
#include "ui/cost_window.h"
#include "ui/settings_dialog.h"

namespace quendal::core {

class ChargeDisplays {
  public:
    ChargeDisplays(const MeterState& meter, ui::CostWindow& cost, ui::SettingsDialog& settings)
        : meter_(meter), cost_(cost), settings_(settings) {}

    void showAmounts() { cost_.showAmounts(meter_, settings_); }
    void showCaption() { cost_.showCaption(meter_, settings_); }
    // Since when the totals count.
    void showSince() { cost_.showSince(meter_, settings_); }
    // "37 s": the whole seconds to the next unit plus one.
    void showRemainingTime(Moment now) { cost_.showRemainingTime(meter_, now); }
    void clearRemainingTime() { cost_.RestZeitLabel.setText(""); }
    void showOnlineTime(Moment now) { cost_.showOnlineTime(meter_, now); }
    void clearOnlineTime() { cost_.Onlinetimelabel.setText(""); }
    // The destination while online, "keine Verbindg." while offline.
    void showTarget() { cost_.showTarget(meter_); }

  private:
    const MeterState& meter_;
    ui::CostWindow& cost_;
    ui::SettingsDialog& settings_;
};

} // namespace quendal::core

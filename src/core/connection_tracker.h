#pragma once

#include "base/meter_state.h"
#include "core/charge_meter.h"
#include "platform/clock.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

namespace quendal::core {

// Begins and ends connections: the start shows the destination selection, the end of the selection
// begins the charging or drops the connection, the stop returns to offline.
class ConnectionTracker {
  public:
    ConnectionTracker(MeterState& meter, const platform::Clock& clock, ui::CostWindow& cost,
                      ui::SettingsDialog& settings, ui::SelectionWindow& selection, ChargeMeter& charge)
        : meter_(meter), clock_(clock), cost_(cost), settings_(settings), selection_(selection),
          charge_(charge) {}

    // Starts a connection when offline, stops it when online.
    void toggleConnection();
    // Ends the destination selection: the connection is charged, or dropped when the selection was
    // cancelled.
    void endSelection();

  private:
    void startConnection();
    void stopConnection();
    void enableOfflineControls();
    void setStartStopCaption(const std::string& caption);

    MeterState& meter_;
    const platform::Clock& clock_;
    ui::CostWindow& cost_;
    ui::SettingsDialog& settings_;
    ui::SelectionWindow& selection_;
    ChargeMeter& charge_;
};

} // namespace quendal::core

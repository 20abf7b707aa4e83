#include "core/connection_tracker.h"

namespace quendal::core {

void ConnectionTracker::toggleConnection() {
    if (meter_.online) {
        stopConnection();
    } else {
        startConnection();
    }
    enableOfflineControls();
}

void ConnectionTracker::startConnection() {
    meter_.online = true;
    cost_.CarrierLabel.setAlignment(ui::Alignment::Left);
    cost_.CarrierLabel.setText("Online:");
    meter_.selectionDeadline = clock_.utcNow() + meter_.waitForTime * kTenthSecondInDays;
    selection_.Tarifbereichbox.setItems(settings_.NewZoneBox.items());
    selection_.NrListBox.setItems(settings_.NrListBox.items());
    selection_.show();
    selection_.setStayOnTop(true);
    meter_.selectionPending = true;
    charge_.playUnitSignal(); // the signal of the first unit
}

void ConnectionTracker::stopConnection() {
    meter_.online = false;
    meter_.manualStart = false;
    setStartStopCaption("S&tarten");
    cost_.CarrierLabel.setAlignment(ui::Alignment::Center);
    cost_.CarrierLabel.setText("Offline");
    cost_.RestZeitLabel.setText("");
    cost_.Onlinetimelabel.setText("");
    if (!meter_.selectionCancelled) {
        const double duration = clock_.utcNow() - meter_.startTime;
        if (duration > meter_.longestDuration) {
            meter_.longestDuration = duration;
        }
    }
}

void ConnectionTracker::endSelection() {
    meter_.selectionPending = false;
    setStartStopCaption("S&toppen");
    selection_.hide();
    selection_.setStayOnTop(false);
    if (meter_.selectionCancelled) {
        toggleConnection();
    } else {
        charge_.chargeFirstUnit();
    }
}

// The controls of the settings dialog that only make sense while no connection runs.
void ConnectionTracker::enableOfflineControls() {
    const bool offline = !meter_.online;
    settings_.ResetAllButton.setEnabled(offline && meter_.totalAmount != 0);
    settings_.LogEditButton.setEnabled(offline);
    settings_.ResetExtremButton.setEnabled(offline &&
                                           (meter_.longestDuration != 0 || meter_.mostExpensive != 0));
    settings_.CarrierDetectAuto.setEnabled(offline);
    settings_.ComSelectBox.setEnabled(offline);
}

void ConnectionTracker::setStartStopCaption(const std::string& caption) {
    cost_.mStartStop.setCaption(caption);
    cost_.StartStopButton.setCaption(caption);
}

} // namespace quendal::core

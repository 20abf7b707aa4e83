// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/connection_tracker.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace quendal::core {

int carrierDelaySeconds(std::string_view text) {
    const auto isBlank = [](char c) {
        return c == ' ';
    };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty() ||
        !std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
        return 0;
    }
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    return error == std::errc{} && end == text.data() + text.size() ? seconds : 0;
}

void ConnectionTracker::startStopByHand() {
    if (!cost_.StartStopButton.enabled()) {
        return;
    }
    if (meter_.online) {
        stopByHand();
    } else {
        startManual();
    }
}

void ConnectionTracker::startManual() {
    if (meter_.online) {
        return;
    }
    dateStart(std::chrono::seconds(0));
    meter_.manualStart = true;
    start();
}

void ConnectionTracker::startDetected(int carrierDelaySeconds) {
    if (meter_.online) {
        return;
    }
    meter_.autoDetected = true;
    dateStart(std::chrono::seconds(carrierDelaySeconds));
    start();
}

// The call's moments run on the monotonic clock; the log shows its start as the wall clock showed it.
void ConnectionTracker::dateStart(std::chrono::seconds back) {
    meter_.startTime = clock_.monotonicNow() - back;
    meter_.startLocalTime = clock_.localOf(clock_.wallNow() - back);
}

// The selection window opens for waitForTime tenths of a second with copies of the tariff areas and the
// phone book (its texts shared, not copied); its show step blocks the Start controls and prepares the
// countdown. The captions stay "S&tarten" until the selection ends.
void ConnectionTracker::start() {
    meter_.online = true;
    cost_.CarrierLabel.setAlignment(ui::Alignment::Left);
    cost_.CarrierLabel.setText("Online:");
    meter_.selectionDeadline = clock_.monotonicNow() + Tenths(meter_.waitForTime);
    selection_.Tarifbereichbox.setItems(settings_.NewZoneBox.items());
    selection_.NrListBox.shareItems(settings_.NrListBox);
    selection_.show();
    selection_.setStayOnTop(true);
    meter_.selectionPending = true;
    calls_.playUnitSignal();
    enableOfflineControls();
}

void ConnectionTracker::endSelectionWith(SelectionEnd end) {
    if (!meter_.selectionPending) {
        return;
    }
    meter_.selectionCancelled = end == SelectionEnd::Cancel;
    meter_.selectionPending = false;
    setStartStopCaption("S&toppen");
    selection_.hide();
    selection_.setStayOnTop(false);
    cost_.applyStayOnTop(settings_);
    if (meter_.selectionCancelled) {
        stop();
    } else {
        calls_.chargeFirstUnit();
    }
}

void ConnectionTracker::stopByHand() {
    stop();
}

void ConnectionTracker::stopForLostCarrier() {
    if (!meter_.online) {
        return;
    }
    meter_.autoDetected = false;
    stop();
}

void ConnectionTracker::stopForFreePort() {
    stop();
}

// The close writes the whole settings file right after this stop, so the stop leaves that to it.
void ConnectionTracker::stopForClose() {
    stop(ValuesWrite::LeftToTheClose);
}

// A connection still in its selection has not been charged: it ends as a cancelled one, whatever stops
// it. A charged one keeps its duration as the longest when it is, and gets its log line.
void ConnectionTracker::stop(ValuesWrite values) {
    if (!meter_.online) {
        return;
    }
    if (meter_.selectionPending) {
        endSelectionWith(SelectionEnd::Cancel);
        return;
    }
    meter_.online = false;
    meter_.manualStart = false;
    setStartStopCaption("S&tarten");
    cost_.CarrierLabel.setAlignment(ui::Alignment::Center);
    cost_.CarrierLabel.setText("Offline");
    cost_.RestZeitLabel.setText("");
    cost_.Onlinetimelabel.setText("");
    if (!meter_.selectionCancelled) {
        const Duration duration = clock_.monotonicNow() - meter_.startTime;
        if (duration > meter_.longestDuration) {
            meter_.longestDuration = duration;
        }
        calls_.writeLogLine();
        if (values == ValuesWrite::AtTheStop) {
            calls_.recordCharges();
        }
        cost_.showAmounts(meter_, settings_);
        cost_.showCaption(meter_, settings_);
        calls_.chargingEnded();
    }
    cost_.showTarget(meter_);
    enableOfflineControls();
}

// Detection begins a connection only when all five lines of an established call are up, and ends only
// connections it began, as soon as the carrier alone is gone. A connection started by hand is never ended
// here, also one started while detection still held a call stopped by hand. Stopping and starting the
// timer makes the next tick come a full interval after the detection.
void ConnectionTracker::autoDetect() {
    cost_.Timer.stop();
    if (meter_.linesReady && !meter_.autoDetected && !meter_.online) {
        const int delay = carrierDelaySeconds(settings_.CDDelay.text());
        cost_.Timer.start();
        startDetected(delay);
    }
    if (!meter_.carrier && meter_.autoDetected && meter_.online && !meter_.manualStart) {
        cost_.Timer.start();
        stopForLostCarrier();
    }
    cost_.Timer.start();
}

// The probe is asked only when the conditions before it hold, and at most once.
void ConnectionTracker::updateVisibility() {
    if (cost_.visible() && settings_.HideIfPossible.checked() && !lines_.probePortInUse()) {
        if (meter_.online) {
            stopForFreePort();
        }
        cost_.hide();
    } else if (!cost_.visible() && lines_.probePortInUse()) {
        cost_.show();
        cost_.applyStayOnTop(settings_);
    }
}

void ConnectionTracker::followConnection(Moment now) {
    if (selection_.visible() && !meter_.carrier && !meter_.manualStart) {
        endSelectionWith(SelectionEnd::Cancel);
    }
    if (meter_.selectionPending && now > meter_.selectionDeadline) {
        endSelectionWith(SelectionEnd::Charge);
    }
    if (!settings_.visible() && !meter_.selectionPending) {
        updateVisibility();
    }
    lines_.sampleLines();
    if (settings_.CarrierDetectAuto.checked()) {
        autoDetect();
    }
}

void ConnectionTracker::releaseDetectionHold() {
    if (!meter_.carrier) {
        meter_.autoDetected = false;
    }
}

// The controls of the settings dialog that only make sense while no connection runs.
void ConnectionTracker::enableOfflineControls() {
    const bool offline = !meter_.online;
    settings_.ResetAllButton.setEnabled(offline && meter_.totalAmount != 0);
    settings_.LogEditButton.setEnabled(offline);
    settings_.ResetExtremButton.setEnabled(
        offline && (meter_.longestDuration != Duration::zero() || meter_.mostExpensive != 0));
    settings_.CarrierDetectAuto.setEnabled(offline);
    settings_.ComSelectBox.setEnabled(offline);
}

void ConnectionTracker::setStartStopCaption(const std::string& caption) {
    cost_.mStartStop.setCaption(caption);
    cost_.StartStopButton.setCaption(caption);
}

} // namespace quendal::core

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
    if (!controls_.StartStopButton.enabled()) {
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
// phone book; its show step blocks the Start controls and prepares the countdown. The captions stay
// "S&tarten" until the selection ends.
void ConnectionTracker::start() {
    meter_.online = true;
    controls_.CarrierLabel.setAlignment(ui::Alignment::Left);
    controls_.CarrierLabel.setText("Online:");
    meter_.selectionDeadline = clock_.monotonicNow() + Tenths(meter_.waitForTime);
    windows_.openSelection();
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
    windows_.closeSelection();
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

// The call's end is the same step as at every stop (its log line with the values, store/pending_log_lines.h);
// the close writes the whole settings file after it.
void ConnectionTracker::stopForClose() {
    stop();
}

// A connection still in its selection has not been charged: it ends as a cancelled one, whatever stops
// it. A charged one keeps its duration as the longest when it is, and gets its log line.
void ConnectionTracker::stop() {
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
    controls_.CarrierLabel.setAlignment(ui::Alignment::Center);
    controls_.CarrierLabel.setText("Offline");
    displays_.clearRemainingTime();
    displays_.clearOnlineTime();
    if (!meter_.selectionCancelled) {
        const Duration duration = clock_.monotonicNow() - meter_.startTime;
        if (duration > meter_.longestDuration) {
            meter_.longestDuration = duration;
        }
        calls_.writeLogLine();
        displays_.showAmounts();
        displays_.showCaption();
        calls_.chargingEnded();
    }
    displays_.showTarget();
    enableOfflineControls();
}

// Detection begins a connection only when all five lines of an established call are up, and ends only
// connections it began, as soon as the carrier alone is gone. A connection started by hand is never ended
// here, also one started while detection still held a call stopped by hand. Stopping and starting the
// timer makes the next tick come a full interval after the detection.
void ConnectionTracker::autoDetect() {
    controls_.Timer.stop();
    if (meter_.linesReady && !meter_.autoDetected && !meter_.online) {
        const int delay = carrierDelaySeconds(options_.CDDelay.text());
        controls_.Timer.start();
        startDetected(delay);
    }
    if (!meter_.carrier && meter_.autoDetected && meter_.online && !meter_.manualStart) {
        controls_.Timer.start();
        stopForLostCarrier();
    }
    controls_.Timer.start();
}

// The probe is asked only when the conditions before it hold, and at most once.
void ConnectionTracker::updateVisibility() {
    if (windows_.costWindowShown() && options_.HideIfPossible.checked() && !lines_.probePortInUse()) {
        if (meter_.online) {
            stopForFreePort();
        }
        windows_.hideCostWindow();
    } else if (!windows_.costWindowShown() && lines_.probePortInUse()) {
        windows_.showCostWindow();
    }
}

void ConnectionTracker::followConnection(Moment now) {
    if (windows_.selectionShown() && !meter_.carrier && !meter_.manualStart) {
        endSelectionWith(SelectionEnd::Cancel);
    }
    if (meter_.selectionPending && now > meter_.selectionDeadline) {
        endSelectionWith(SelectionEnd::Charge);
    }
    if (!windows_.settingsShown() && !meter_.selectionPending) {
        updateVisibility();
    }
    lines_.sampleLines();
    if (options_.CarrierDetectAuto.checked()) {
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
    options_.ResetAllButton.setEnabled(offline && meter_.totalAmount != 0);
    options_.LogEditButton.setEnabled(offline);
    options_.ResetExtremButton.setEnabled(
        offline && (meter_.longestDuration != Duration::zero() || meter_.mostExpensive != 0));
    options_.CarrierDetectAuto.setEnabled(offline);
    options_.ComSelectBox.setEnabled(offline);
}

void ConnectionTracker::setStartStopCaption(const std::string& caption) {
    controls_.mStartStop.setCaption(caption);
    controls_.StartStopButton.setCaption(caption);
}

} // namespace quendal::core

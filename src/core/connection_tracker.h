// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/meter_state.h"
#include "base/moment.h"
#include "core/charge_displays.h"
#include "core/connection_windows.h"
#include "core/line_sensing.h"
#include "platform/clock.h"
#include "ui/controls/button.h"
#include "ui/controls/check_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/timer.h"

#include <string>
#include <string_view>

namespace quendal::core {

// How a destination selection ends: the connection is charged from its first unit on, or it is dropped
// without charge, extremes or log line.
enum class SelectionEnd { Charge, Cancel };

// The operations of the charge meter, the log and the settings file that a connection's phases call. The
// tracker takes them at its construction: each one is needed (without writeLogLine every log line would be
// lost, without chargeFirstUnit every call would be free).
class ConnectionCalls {
  public:
    virtual ~ConnectionCalls() = default;
    virtual void chargeFirstUnit() = 0; // the end of the selection
    virtual void playUnitSignal() = 0;  // the start: the signal of the first unit
    // The stop of a charged connection: its log line, and with it the totals reach the settings file.
    virtual void writeLogLine() = 0;
    virtual void chargingEnded() = 0; // the stop of a charged connection, after its amounts
};

// The whole seconds of the carrier delay in CDDelay's text; a text that is no whole number (the user is
// still editing the field) counts as 0.
int carrierDelaySeconds(std::string_view text);

// The cost window's controls of a connection: the Start controls (a click counts only while
// StartStopButton is enabled; both captions say whether it starts or stops), the connection state, and the
// tick's Timer, which detection restarts.
struct ConnectionControls {
    ui::Button& StartStopButton;
    ui::MenuItem& mStartStop;
    ui::Label& CarrierLabel;
    ui::Timer& Timer;
};

// The settings dialog's options of a connection, and the controls that only make sense while no connection
// runs, which a connection disables.
struct ConnectionOptions {
    const ui::Edit& CDDelay;
    const ui::CheckBox& HideIfPossible;
    ui::CheckBox& CarrierDetectAuto; // read, and disabled while online
    ui::RadioGroup& ComSelectBox;
    ui::Button& ResetAllButton;
    ui::Button& LogEditButton;
    ui::Button& ResetExtremButton;
};

// Begins and ends connections. A connection starts by hand or when the lines show an established call,
// passes through the destination selection (Selecting) and is charged from its end on (Charging), until it
// stops: by hand, when the carrier of a detected call drops, when the port is free while the cost window
// hides, or at the close. Each operation keeps the meter's invariants: a pending selection only while
// online, a start time for every connection, a log line for every charged one and none for one that was
// never charged. Callers never set the connection's fields themselves.
class ConnectionTracker {
  public:
    ConnectionTracker(MeterState& meter, const platform::Clock& clock, ConnectionControls controls,
                      ConnectionOptions options, ConnectionWindows& windows, ChargeDisplays& displays,
                      LineSensing& lines, ConnectionCalls& calls)
        : meter_(meter), clock_(clock), controls_(controls), options_(options), windows_(windows),
          displays_(displays), lines_(lines), calls_(calls) {}

    // mStartStopClick, for StartStopButton and mStartStop: nothing while StartStopButton is disabled;
    // otherwise a start by hand when offline and a stop by hand when online.
    void startStopByHand();
    // A start by hand: the connection begins now. Nothing while online.
    void startManual();
    // A start by automatic detection: the connection is dated back by the carrier delay, and detection
    // holds until the carrier is gone. Nothing while online.
    void startDetected(int carrierDelaySeconds);
    // Ends a pending selection (the deadline, the OK and Cancel buttons, a double click, a lost carrier);
    // nothing when no selection is pending.
    void endSelectionWith(SelectionEnd end);
    // The stops. A stop during the selection cancels it (nothing was charged); otherwise it records the
    // duration, writes the log line and refreshes the displays. Nothing while offline.
    void stopByHand();         // detection keeps holding while the carrier of a detected call stays
    void stopForLostCarrier(); // detection is released
    void stopForFreePort();
    void stopForClose();

    // Automatic begin and end of connections from linesReady and carrier, with the tick's timer stopped.
    void autoDetect();
    // Hides the cost window while no program holds the port (when HideIfPossible is checked), after
    // stopping a running connection, and shows it again when a program opens the port.
    void updateVisibility();

    // The tick's part between the minute tracking and the charging, while a port is chosen: a detected
    // connection that lost its carrier during the selection is dropped, a selection past its deadline
    // ends, the cost window follows the use of the port, the lines are sampled, and detection begins or
    // ends connections.
    void followConnection(Moment now);
    // The tick's last step: detection stops holding once the carrier is gone.
    void releaseDetectionHold();

  private:
    // The connection begins `back` before now, on both clocks.
    void dateStart(std::chrono::seconds back);
    void start();
    void stop();
    void enableOfflineControls();
    void setStartStopCaption(const std::string& caption);

    MeterState& meter_;
    const platform::Clock& clock_;
    ConnectionControls controls_;
    ConnectionOptions options_;
    ConnectionWindows& windows_;
    ChargeDisplays& displays_;
    LineSensing& lines_;
    ConnectionCalls& calls_;
};

} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The connection log (the file logFileName, in the layout of store/log_layout.h): one entry for every
// charged connection when it stops, a summary at every reset of the totals, and the log opened in the
// user's editor. Every entry is written through the program's profile store, so a new log gets its section
// line and CR LF line ends, and an existing one keeps its line end.

#include "base/meter_state.h"
#include "core/charge_displays.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/program_starter.h"
#include "platform/regional_settings.h"
#include "store/profile.h"
#include "ui/controls/button.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"

namespace quendal::core {

// Where the totals go once a reset has changed them: the settings file, at once, as after a charged call.
class TotalsRecord {
  public:
    virtual ~TotalsRecord() = default;
    virtual void recordTotals() = 0;
};

// The controls the log reads and writes: the displays whose texts its entries copy (the amount of a call
// in the cost window; the total, since when it counts and its units for the summary), the reset's button,
// and the editor's name.
struct LogControls {
    const ui::Label& Einkostenlabel;
    const ui::Label& Gesamtkostenlabel;
    const ui::Label& SinceLabel;
    const ui::Label& GesEinheitDisplay;
    ui::Button& ResetAllButton;
    const ui::Edit& Editorpathedit;
};

class ConnectionLog {
  public:
    // A reset shows its totals through `displays`.
    ConnectionLog(MeterState& meter, profile::Store& files, const platform::Clock& clock,
                  const platform::RegionalSettings& regional, LogControls controls, ChargeDisplays& displays,
                  platform::DialogService& dialogs, platform::ProgramStarter& programs, TotalsRecord& totals)
        : meter_(meter), files_(files), clock_(clock), regional_(regional), controls_(controls),
          displays_(displays), dialogs_(dialogs), programs_(programs), totals_(totals) {}

    // The entry of the connection that stops now: its start on the wall clock in local time, its duration
    // so far on the monotonic clock, the destination
    // and the amount Einkostenlabel shows. An entry with the same key (the same minute, duration and
    // destination) replaces that line's value. Throws profile::WriteError when the log cannot be written;
    // the entry is then lost.
    void writeLogLine();
    // ResetAllButtonClick: asks, then writes the summary of the period (from the displays as they stand)
    // between its two separators in one replace of the log, and only then sets the totals to 0 and the
    // date since to today. A log that cannot be written is reported, and the totals stay.
    void resetTotals();
    // mEditLogFileClick and LogEditButtonClick: starts the editor of Editorpathedit on the log, telling
    // the user when the editor or the log cannot be found, or the start fails.
    void openLogInEditor();

  private:
    platform::DialogAnswer message(std::string_view text, std::string_view caption, platform::DialogIcon icon,
                                   platform::DialogButtons buttons = platform::DialogButtons::Ok);

    MeterState& meter_;
    profile::Store& files_;
    const platform::Clock& clock_;
    const platform::RegionalSettings& regional_;
    LogControls controls_;
    ChargeDisplays& displays_;
    platform::DialogService& dialogs_;
    platform::ProgramStarter& programs_;
    TotalsRecord& totals_;
};

} // namespace quendal::core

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
#include "store/log_layout.h"
#include "store/profile.h"
#include "ui/controls/button.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"

#include <span>
#include <string>

namespace quendal::core {

// Where the meter's values go when the log gets lines: the settings file, in one replace with the lines the
// log is about to get (store/pending_log_lines.h), before the log is written. A call's end and a reset
// are so one step across the two files: after a kill at any moment the call (or the reset) is in both or
// in neither once the next start has completed the log from the record.
class TotalsRecord {
  public:
    virtual ~TotalsRecord() = default;
    // Writes the values with `pendingLogLines` (none: nothing is pending). False when the settings file
    // could not be written; the user has been told.
    virtual bool recordTotals(std::span<const std::string> pendingLogLines) = 0;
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
    // so far on the monotonic clock, the destination and the amount Einkostenlabel shows. The meter's
    // values reach the settings file first, with the entry's line as pending; then the line is added at
    // the log's end (store/log_order.h). An entry with the same key (the same minute, duration and
    // destination) replaces that line's value. Throws profile::WriteError when the log cannot be written;
    // the entry is then lost.
    void writeLogLine();
    // ResetAllButtonClick: asks, then sets the totals to 0 and the date since to today, writes them to the
    // settings file with the summary of the period (from the displays as they stood) between its two
    // separators as pending, and then those three lines in one replace of the log. A log that cannot be
    // written is reported, and the totals are set back, in the meter and in the settings file.
    void resetTotals();
    // At start-up: the lines a write of the settings file recorded as pending, added to the log unless
    // it ends with them already (an interrupted line of theirs at its end is cut first). Throws
    // profile::WriteError when the log cannot be written.
    void completePendingLines(std::span<const std::string> lines);
    // mEditLogFileClick and LogEditButtonClick: starts the editor of Editorpathedit on the log, telling
    // the user when the editor or the log cannot be found, or the start fails.
    void openLogInEditor();

  private:
    // Adds a connection entry of a call that began at `start` (local time) to the log, cutting a torn
    // last line that begins one of `tornLines`.
    void addConnectionEntry(const store::LogEntry& entry, LocalDateTime start,
                            std::span<const std::string> tornLines);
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

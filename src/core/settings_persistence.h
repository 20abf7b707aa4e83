// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Loading and saving the options, totals and extremes of the settings file. Between the two the options
// live in the controls of the settings dialog and the running values in the meter state.

#include "base/date_time.h"
#include "base/meter_state.h"
#include "core/phone_book_entries.h"
#include "platform/dialogs.h"
#include "platform/program_paths.h"
#include "platform/regional_settings.h"
#include "platform/system_metrics.h"
#include "store/settings_file.h"
#include "ui/cost_window.h"
#include "ui/settings_dialog.h"

#include <span>
#include <string>

namespace quendal::core {

class TariffDayAndTime;

struct SettingsContext {
    const store::SettingsFile& file;
    MeterState& meter;
    ui::CostWindow& cost;
    ui::SettingsDialog& settings;
    const platform::ProgramPaths& paths;
    const platform::RegionalSettings& regional;
    const platform::SystemMetrics& metrics;
    // The boxes of the load: values that cannot be read, and those of the steps it runs.
    platform::DialogService& dialogs;
    // The phone book's stored values, filled by the load, given back by a save to a file that lost them.
    PhoneBookEntries& phoneBook;
};

// Reads the settings file once at start-up into the controls and the meter state. Setting a control runs
// its handler as a change by the user would. Reads never fail: every key has a default. `tariff` shows
// the name of the tariff area chosen.
void loadSettings(const SettingsContext& context, LocalDateTime today, TariffDayAndTime& tariff);

// Writes every persisted value, all in one replace of the settings file, and the phone book when the file
// has lost its section "Fonebook" since the load; a record of log lines being written is cleared
// (store/pending_log_lines.h). Throws profile::WriteError when the file cannot be written; the old file
// then stays whole.
void saveSettings(const SettingsContext& context);

// Writes the section "Values" (amounts, extremes, the last destination) in one replace of the settings
// file, with the lines that the log is about to get as the record of store/pending_log_lines.h (none: no
// record): at the end of every charged connection and at a reset of the totals, so that a crash or a power
// cut loses no charged call and a kill between this write and the log's leaves what the next start needs
// to complete the log. Throws profile::WriteError as saveSettings does.
void saveValues(const SettingsContext& context, std::span<const std::string> pendingLogLines);

} // namespace quendal::core

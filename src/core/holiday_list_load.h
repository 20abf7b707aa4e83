// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Loading the holiday list FEIERTAG.LST of the program directory into the settings dialog.

#include "platform/dialogs.h"
#include "platform/program_paths.h"
#include "ui/settings_dialog.h"

namespace quendal::core {

// A file that is read gives the items of Feiertagsliste, one per line, and makes FeierTagCheck usable;
// its checked state stays as it is. Without a readable file the holidays are switched off and stay
// disabled for this run, and the user is told why.
void loadHolidayList(const platform::ProgramPaths& paths, ui::SettingsDialog& settings,
                     platform::DialogService& dialogs);

} // namespace quendal::core

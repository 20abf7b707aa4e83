// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/holiday_list_load.h"

#include "store/holiday_list.h"
#include "store/program_files.h"

namespace quendal::core {

// Reads the holiday file once and turns the outcome into dialog state: its lines and a usable
// check box, or a cleared check box and a warning.
void loadHolidayList(const platform::ProgramPaths& paths, ui::SettingsDialog& settings,
                     platform::DialogService& dialogs) {
    store::HolidayFile file = store::readHolidayFile(store::holidayListPath(paths));
    if (file.state == store::HolidayFile::State::Read) {
        settings.Feiertagsliste.setItems(std::move(file.lines));
        settings.FeierTagCheck.setEnabled(true);
        return;
    }
    // Only the check mark changes on this path; the enabled state stays as it was before the call.
    settings.FeierTagCheck.setChecked(false);
    // Any state other than Read and Missing gets the unreadable text.
    dialogs.message(file.state == store::HolidayFile::State::Missing ? store::kHolidayFileMissingText
                                                                     : store::kHolidayFileUnreadableText,
                    "Quendal - Fehler", platform::DialogIcon::Warning, platform::DialogButtons::Ok);
}

} // namespace quendal::core

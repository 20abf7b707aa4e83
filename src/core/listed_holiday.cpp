// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/listed_holiday.h"

#include "base/text.h"
#include "store/holiday_list.h"
#include "store/program_files.h"
#include "store/settings_file.h"

namespace quendal::core {

// Answers in three stages, each of which can end the query: the settings flag, the reading of the
// list, the lookup of the date. A failure in the last two comes back as no holiday together with a
// problem text.
ListedHoliday listedHoliday(const platform::ProgramPaths& paths, const platform::RegionalSettings& regional,
                            const CalendarDate& date) {
    profile::Store settings;
    // With the flag off the list is not even read, so a missing or faulty one is not reported.
    if (!store::SettingsFile(settings, store::settingsPath(paths))
             .readFlag("Options", "FestivalsDetect", true)) {
        return {};
    }
    const store::HolidayFile file = store::readHolidayFile(store::holidayListPath(paths));
    if (file.state != store::HolidayFile::State::Read) {
        return {false, oneLine(file.state == store::HolidayFile::State::Missing
                                   ? store::kHolidayFileMissingText
                                   : store::kHolidayFileUnreadableText)};
    }
    const store::HolidayLookup lookup = store::lookUpHoliday(file.lines, date, regional);
    // An invalid item outweighs a match: the result is false even if lookup.named is set.
    if (lookup.invalidItem) {
        return {false, "FEIERTAG.LST: " + store::invalidHolidayDateText(*lookup.invalidItem) +
                           "; die Feiertage bleiben unberücksichtigt."};
    }
    return {lookup.named, {}};
}

} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/tariff_command.h"

#include "core/exit_status.h"
#include "core/listed_holiday.h"
#include "core/tariff_library_refusal.h"
#include "core/tariff_table.h"
#include "platform/clock.h"
#include "platform/module_loader.h"
#include "platform/standard_error.h"
#include "qt/date_option.h"
#include "qt/qt_regional_settings.h"
#include "store/program_files.h"

#include <cstdio>

namespace quendal::qt {

// Prints what the tariff library charges on one day, as text or as CSV. The day is settled first,
// because both the holiday lookup and the table depend on it. A bad date or a library that does
// not load ends the run before anything reaches standard output.
int printTariffTable(const platform::CommandLine& line, const platform::ProgramPaths& paths) {
    const platform::RegionalSettings regional = systemRegionalSettings();
    const LocalDateTime today = platform::SystemClock().now();
    std::optional<CalendarDate> date;
    if (!readDateOption(line.date, "--date", regional, today, date)) {
        return core::kExitBadCommandLine;
    }
    const CalendarDate day = date.value_or(decodeDate(today));

    const std::filesystem::path file = store::tariffLibraryPath(paths);
    // Declared before the library, so the loader is destroyed after it.
    platform::SharedObjectLoader modules;
    tariff::TariffLibrary library;
    if (!library.load(modules, file)) {
        platform::writeStandardError(core::libraryMissingLine(library, file));
        return core::kExitCannotStart;
    }
    const core::ListedHoliday holiday = core::listedHoliday(paths, regional, day);
    // A problem here does not end the run; its message goes to standard error and so stays out of
    // a CSV redirected to a file.
    if (!holiday.problem.empty()) {
        platform::writeStandardError(holiday.problem);
    }
    const core::TariffTable table = core::tariffTable(library, day, holiday.holiday);
    const std::string text = line.csv ? core::tariffTableCsv(table) : core::tariffTableText(table, file);
    // A short count shows a failed write at once, while text still in the buffer fails only at the
    // flush, so both are checked.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        platform::writeStandardError("Kann die Tariftabelle nicht ausgeben.");
        return core::kExitCannotStart;
    }
    return core::kExitOk;
}

} // namespace quendal::qt

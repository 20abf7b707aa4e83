// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/report_command.h"

#include "core/exit_status.h"
#include "core/log_report.h"
#include "core/log_report_page.h"
#include "platform/clock.h"
#include "platform/standard_error.h"
#include "qt/date_option.h"
#include "qt/qt_regional_settings.h"
#include "qt/report_command_show.h"
#include "store/program_files.h"

#include <cstdio>

namespace quendal::qt {
int printReport(const platform::CommandLine& line, const platform::ProgramPaths& paths) {
    const platform::RegionalSettings regional = systemRegionalSettings();
    const LocalDateTime today = platform::SystemClock().now();
    core::ReportPeriod period;
    if (!readDateOption(line.from, "--from", regional, today, period.from) ||
        !readDateOption(line.to, "--to", regional, today, period.to)) {
        return core::kExitBadCommandLine;
    }

    profile::Store files;
    const std::filesystem::path log =
        store::logPath(store::SettingsFile(files, store::settingsPath(paths)), paths);
    store::ConnectionLog read = store::readConnectionLog(log, regional);
    if (read.state == store::ConnectionLog::State::Missing) {
        platform::writeStandardError("Es existiert (noch) keine Logdatei: " + log.string());
        return core::kExitCannotStart;
    }
    if (read.state == store::ConnectionLog::State::Unreadable) {
        platform::writeStandardError("Die Logdatei " + log.string() + " kann nicht gelesen werden.");
        return core::kExitCannotStart;
    }
    for (const std::string& message : core::skippedLinesReport(read.skippedLines, log)) {
        platform::writeStandardError(message);
    }
    const std::vector<store::LoggedCall> calls = core::callsWithin(std::move(read.calls), period);
    if (line.show) {
        return showReportPage(core::reportPage(calls, log, period), paths.directory);
    }
    const std::string report = line.csv    ? core::reportCsv(calls)
                               : line.html ? core::reportPage(calls, log, period)
                                           : core::reportText(calls, log, period);
    if (std::fwrite(report.data(), 1, report.size(), stdout) != report.size() || std::fflush(stdout) != 0) {
        platform::writeStandardError("Kann den Bericht nicht ausgeben.");
        return core::kExitCannotStart;
    }
    return core::kExitOk;
}

} // namespace quendal::qt

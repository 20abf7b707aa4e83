// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/report_command.h"

#include "core/exit_status.h"
#include "core/log_report.h"
#include "core/log_report_page.h"
#include "core/log_report_summary.h"
#include "platform/clock.h"
#include "platform/standard_error.h"
#include "qt/date_option.h"
#include "qt/qt_regional_settings.h"
#include "qt/report_command_show.h"
#include "store/program_files.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace quendal::qt {
namespace {

// The CSV goes out in blocks of this size as the calls are read, never held whole.
constexpr std::size_t kOutputBlock = 64 * 1024;

bool writeOut(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

void tellSkippedLines(const store::SkippedLines& skipped, const std::filesystem::path& log) {
    for (const std::string& message : core::skippedLinesReport(skipped, log)) {
        platform::writeStandardError(message);
    }
}

// The log could not be opened or read: nothing, or the CSV's rows up to the failure, went out.
int tellLogFailure(const store::LogRead& read, const std::filesystem::path& log) {
    if (read.state == store::FileRead::Missing) {
        platform::writeStandardError("Es existiert (noch) keine Logdatei: " + log.string());
    } else {
        platform::writeStandardError("Die Logdatei " + log.string() + " kann nicht gelesen werden.");
    }
    return core::kExitCannotStart;
}

int failedOutput() {
    platform::writeStandardError("Kann den Bericht nicht ausgeben.");
    return core::kExitCannotStart;
}

// The CSV's rows are written as the reader hands on the calls; the lines that were not read are told
// after them.
int printCsv(const std::filesystem::path& log, const platform::RegionalSettings& regional,
             const core::ReportPeriod& period) {
    std::string block(core::csvHeader());
    block.reserve(kOutputBlock + 1024);
    bool written = true;
    const store::LogRead read = store::readLogCalls(log, regional, [&](const store::LoggedCall& call) {
        if (!written || !core::withinPeriod(call.date, period)) {
            return;
        }
        core::appendCsvRow(block, call);
        if (block.size() >= kOutputBlock) {
            written = writeOut(block);
            block.clear();
        }
    });
    if (read.state != store::FileRead::Read) {
        return tellLogFailure(read, log);
    }
    tellSkippedLines(read.skipped, log);
    if (!written || !writeOut(block) || std::fflush(stdout) != 0) {
        return failedOutput();
    }
    return core::kExitOk;
}

} // namespace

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
    if (line.csv && !line.show) {
        return printCsv(log, regional, period);
    }
    // The summary and the page need every call before their first line: the reader hands each call to
    // the summary, which keeps its sums alone.
    core::CallSummarizer summarizer;
    const store::LogRead read = store::readLogCalls(log, regional, [&](const store::LoggedCall& call) {
        if (core::withinPeriod(call.date, period)) {
            summarizer.add(call);
        }
    });
    if (read.state != store::FileRead::Read) {
        return tellLogFailure(read, log);
    }
    tellSkippedLines(read.skipped, log);
    const core::ReportSummary summary = summarizer.finish();
    if (line.show) {
        return showReportPage(core::reportPageOfSummary(summary, log, period), paths.directory);
    }
    const std::string report = line.html ? core::reportPageOfSummary(summary, log, period)
                                         : core::reportTextOfSummary(summary, log, period);
    if (!writeOut(report) || std::fflush(stdout) != 0) {
        return failedOutput();
    }
    return core::kExitOk;
}

} // namespace quendal::qt

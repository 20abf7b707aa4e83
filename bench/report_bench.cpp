// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quendal --report on a connection log of 100,000 lines (docs/performance.md, "Report"): reading the log,
// the summary, the CSV and the page in the process, and the whole command as a user runs it.

#include "base/text.h"
#include "bench_files.h"
#include "core/log_report.h"
#include "core/log_report_page.h"
#include "store/log_reader.h"
#include "support/child_process.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace quendal;

constexpr int kLines = 100000;
constexpr int kCallsPerReset = 500;

// A connection entry in the log's layout; `target` without its leading blank.
std::string entry(int day, int month, int year, int minuteOfDay, int seconds, const std::string& target,
                  int amount) {
    std::string key = twoDigits(day) + "." + twoDigits(month) + "." + twoDigits(year % 100) + " " +
                      twoDigits(minuteOfDay / 60) + ":" + twoDigits(minuteOfDay % 60) + " - " +
                      twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" +
                      twoDigits(seconds % 60) + " - " + target;
    // The target with its leading blank fills 21 bytes here; the reader does not go by columns.
    if (target.size() + 1 < 21) {
        key.append(21 - target.size() - 1, ' ');
    }
    key += " <";
    const std::string amountText = std::to_string(amount / 100) + "," + twoDigits(amount % 100);
    return key + "=DM" + std::string(amountText.size() < 7 ? 7 - amountText.size() : 0, ' ') + " " +
           amountText;
}

// 100,000 lines: calls over 30 years, a reset (three lines) after every 500 calls, a few destinations,
// one of them in Windows-1252, as a log written on Windows has it.
std::string logText() {
    const std::vector<std::string> targets = {
        "Mailbox",           "Nahzone", "Regionalzone", "Fernzone", "M\xFCller Hamburg Fernzone B",
        "Internet-Anbieter", "Büro"};
    std::string text = "[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]\r\n";
    int lines = 1;
    int calls = 0;
    while (lines < kLines) {
        const int day = calls / 10;
        const int year = 1996 + day / 360;
        const int month = day / 30 % 12 + 1;
        text += entry(day % 28 + 1, month, year, (calls * 37) % 1440, (calls * 61) % 7200,
                      targets[static_cast<std::size_t>(calls) % targets.size()], (calls % 50 + 1) * 12) +
                "\r\n";
        ++lines;
        if (++calls % kCallsPerReset == 0 && lines + 3 <= kLines) {
            text += "=" + std::string(59, '-') + "=\r\n";
            text += "Summe vom 01.01.96 bis 31.12.96 (1234 Einheiten)  <=DM  148,08\r\n";
            text += std::string(61, '=') + "\r\n";
            lines += 3;
        }
    }
    return text;
}

class LogFile {
  public:
    LogFile() { testing::writeFile(home_ / "quendal.LOG", logText()); }
    std::filesystem::path home() const { return home_ / ""; }
    std::filesystem::path log() const { return home_ / "quendal.LOG"; }

  private:
    testing::TempDir home_;
};

const LogFile& logFile() {
    static const LogFile file;
    return file;
}

void BM_ReadLog(benchmark::State& state) {
    const platform::RegionalSettings german = platform::RegionalSettings::german();
    for ([[maybe_unused]] auto _ : state) {
        const store::ConnectionLog read = store::readConnectionLog(logFile().log(), german);
        if (read.calls.size() + read.skippedLines.size() < 99000) {
            state.SkipWithError("calls missing");
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_ReadLog)->Unit(benchmark::kMillisecond);

// The formats of the report: range(0) is 0 for the summary, 1 for the CSV, 2 for the page.
constexpr std::int64_t kSummary = 0;
constexpr std::int64_t kCsv = 1;
constexpr std::int64_t kPage = 2;

void BM_Report(benchmark::State& state) {
    const platform::RegionalSettings german = platform::RegionalSettings::german();
    std::size_t bytes = 0;
    for ([[maybe_unused]] auto _ : state) {
        store::ConnectionLog read = store::readConnectionLog(logFile().log(), german);
        const std::vector<store::LoggedCall> calls = core::callsWithin(std::move(read.calls), {});
        const std::string report = state.range(0) == kSummary ? core::reportText(calls, logFile().log(), {})
                                   : state.range(0) == kCsv   ? core::reportCsv(calls)
                                                              : core::reportPage(calls, logFile().log(), {});
        bytes = report.size();
        benchmark::DoNotOptimize(report.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_Report)->Arg(kSummary)->Arg(kCsv)->Arg(kPage)->ArgName("format")->Unit(benchmark::kMillisecond);

// The whole command: quendal --home DIR --report (or --csv, or --html) with its output to /dev/null.
void BM_ReportCommand(benchmark::State& state) {
    std::vector<std::string> arguments = {QUENDAL_EXECUTABLE, "--home", logFile().home().string(),
                                          "--report"};
    if (state.range(0) == kCsv) {
        arguments.emplace_back("--csv");
    } else if (state.range(0) == kPage) {
        arguments.emplace_back("--html");
    }
    const testing::Environment environment = testing::currentEnvironment();
    for ([[maybe_unused]] auto _ : state) {
        const pid_t pid = testing::startProcess(arguments, environment,
                                                {testing::streamToFile(STDOUT_FILENO, "/dev/null")});
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("quendal --report failed");
            break;
        }
    }
}
BENCHMARK(BM_ReportCommand)
    ->Arg(kSummary)
    ->Arg(kCsv)
    ->Arg(kPage)
    ->ArgName("format")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

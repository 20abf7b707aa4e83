// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// quendal --report and the monthly budget's read on connection logs of 1,000 to 1,000,000 lines
// (docs/performance.md, "Report"): the floor of one pass over the file's bytes, reading the log, the
// summary, the CSV and the page in the process, the budget's month, and the whole command as a user runs
// it, with its peak memory.

#include "base/text.h"
#include "core/log_report.h"
#include "core/log_report_page.h"
#include "core/log_report_summary.h"
#include "core/monthly_budget.h"
#include "store/log_reader.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace quendal;

constexpr int kCallsPerReset = 500;
// The destinations of a log: range(1) of the benchmarks below.
constexpr std::int64_t kFewDestinations = 0;    // seven, one of them in Windows-1252
constexpr std::int64_t kEveryCallItsOwn = 1;    // a destination of its own for each call
constexpr std::size_t kOutputBlock = 64 * 1024; // as the command writes the CSV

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

// `lines` lines: ten calls a day from 1 January 1996 (a month of 30 days in the dates' arithmetic), more
// for a log longer than 30 years of that, so that it spans 30 years; a reset (three lines) after every 500
// calls.
std::string logText(int lines, std::int64_t destinations) {
    const std::vector<std::string> targets = {
        "Mailbox",           "Nahzone", "Regionalzone", "Fernzone", "M\xFCller Hamburg Fernzone B",
        "Internet-Anbieter", "Büro"};
    std::string text = "[Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten]\r\n";
    text.reserve(static_cast<std::size_t>(lines) * 64);
    const int callsPerDay = std::max(10, lines / (30 * 360));
    int written = 1;
    int calls = 0;
    while (written < lines) {
        const int day = calls / callsPerDay;
        const int year = 1996 + day / 360;
        const int month = day / 30 % 12 + 1;
        const std::string target = destinations == kEveryCallItsOwn
                                       ? "Ziel " + std::to_string(calls)
                                       : targets[static_cast<std::size_t>(calls) % targets.size()];
        text += entry(day % 28 + 1, month, year, (calls * 37) % 1440, (calls * 61) % 7200, target,
                      (calls % 50 + 1) * 12) +
                "\r\n";
        ++written;
        if (++calls % kCallsPerReset == 0 && written + 3 <= lines) {
            text += "=" + std::string(59, '-') + "=\r\n";
            text += "Summe vom 01.01.96 bis 31.12.96 (1234 Einheiten)  <=DM  148,08\r\n";
            text += std::string(61, '=') + "\r\n";
            written += 3;
        }
    }
    return text;
}

// One program directory per size and kind of destinations, made at its first use.
class LogFile {
  public:
    LogFile(int lines, std::int64_t destinations) {
        const std::string text = logText(lines, destinations);
        bytes_ = text.size();
        testing::writeFile(home_ / "quendal.LOG", text);
    }
    std::filesystem::path home() const { return home_ / ""; }
    std::filesystem::path log() const { return home_ / "quendal.LOG"; }
    std::size_t bytes() const { return bytes_; }

  private:
    testing::TempDir home_;
    std::size_t bytes_ = 0;
};

const LogFile& logFile(const benchmark::State& state) {
    static std::map<std::pair<std::int64_t, std::int64_t>, std::unique_ptr<LogFile>> files;
    std::unique_ptr<LogFile>& file = files[{state.range(0), state.range(1)}];
    if (file == nullptr) {
        file = std::make_unique<LogFile>(static_cast<int>(state.range(0)), state.range(1));
    }
    return *file;
}

void setBytes(benchmark::State& state, const LogFile& file) {
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.bytes()));
}

void logSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"lines", "own_destinations"})->Unit(benchmark::kMillisecond);
    for (const std::int64_t lines : {1000, 10000, 100000, 1000000}) {
        benchmark->Args({lines, kFewDestinations});
    }
    benchmark->Args({1000000, kEveryCallItsOwn});
}

// The floor: one pass over the file's bytes, read in the reader's blocks, each line end found with memchr.
void BM_ReadLogFloor(benchmark::State& state) {
    const LogFile& file = logFile(state);
    std::vector<char> buffer(kOutputBlock);
    for ([[maybe_unused]] auto _ : state) {
        const int fd = ::open(file.log().c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t lines = 0;
        for (ssize_t n = 0; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) {
            const char* at = buffer.data();
            const char* end = at + n;
            while ((at = static_cast<const char*>(
                        std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr) {
                ++lines;
                ++at;
            }
        }
        ::close(fd);
        benchmark::DoNotOptimize(lines);
    }
    setBytes(state, file);
}
BENCHMARK(BM_ReadLogFloor)->Apply(logSizes);

// Reading the log: every line classified, every call read and handed on.
void BM_ReadLog(benchmark::State& state) {
    const LogFile& file = logFile(state);
    const platform::RegionalSettings german = platform::RegionalSettings::german();
    for ([[maybe_unused]] auto _ : state) {
        std::int64_t amount = 0;
        const store::LogRead read = store::readLogCalls(
            file.log(), german, [&amount](const store::LoggedCall& call) { amount += call.amount; });
        if (read.state != store::FileRead::Read || read.skipped.count != 0) {
            state.SkipWithError("the log was not read whole");
        }
        benchmark::DoNotOptimize(amount);
    }
    setBytes(state, file);
}
BENCHMARK(BM_ReadLog)->Apply(logSizes);

// The formats of the report: range(2) is 0 for the summary, 1 for the CSV, 2 for the page.
constexpr std::int64_t kSummary = 0;
constexpr std::int64_t kCsv = 1;
constexpr std::int64_t kPage = 2;

// The report in the process, as the command makes it: the CSV in blocks as the calls come, the summary
// and the page from the sums of all calls.
void BM_Report(benchmark::State& state) {
    const LogFile& file = logFile(state);
    const platform::RegionalSettings german = platform::RegionalSettings::german();
    std::size_t bytes = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (state.range(2) == kCsv) {
            std::string block(core::csvHeader());
            bytes = 0;
            store::readLogCalls(file.log(), german, [&](const store::LoggedCall& call) {
                core::appendCsvRow(block, call);
                if (block.size() >= kOutputBlock) {
                    bytes += block.size();
                    benchmark::DoNotOptimize(block.data());
                    block.clear();
                }
            });
            bytes += block.size();
            continue;
        }
        core::CallSummarizer summarizer;
        store::readLogCalls(file.log(), german, [&](const store::LoggedCall& call) { summarizer.add(call); });
        const core::ReportSummary summary = summarizer.finish();
        const std::string report = state.range(2) == kSummary
                                       ? core::reportTextOfSummary(summary, file.log(), {})
                                       : core::reportPageOfSummary(summary, file.log(), {});
        bytes = report.size();
        benchmark::DoNotOptimize(report.data());
    }
    state.counters["output_bytes"] = static_cast<double>(bytes);
    setBytes(state, file);
}
BENCHMARK(BM_Report)
    ->ArgNames({"lines", "own_destinations", "format"})
    ->ArgsProduct({{1000, 10000, 100000, 1000000}, {kFewDestinations}, {kSummary, kCsv, kPage}})
    ->ArgsProduct({{1000000}, {kEveryCallItsOwn}, {kSummary, kCsv, kPage}})
    ->Unit(benchmark::kMillisecond);

// The monthly budget's read at start-up: the calls of one month of the log (one in its middle; the read
// looks at every line whichever month it is).
void BM_MonthChargesInLog(benchmark::State& state) {
    const LogFile& file = logFile(state);
    const platform::RegionalSettings german = platform::RegionalSettings::german();
    // The month of the middle call, as logText dates it.
    const int lines = static_cast<int>(state.range(0));
    const int day = lines / 2 / std::max(10, lines / (30 * 360));
    const core::CalendarMonth month{1996 + day / 360, day / 30 % 12 + 1};
    for ([[maybe_unused]] auto _ : state) {
        const std::int64_t charges = core::monthChargesInLog(file.log(), german, month, "DM");
        if (charges <= 0) {
            state.SkipWithError("no calls in the month");
        }
        benchmark::DoNotOptimize(charges);
    }
    setBytes(state, file);
}
BENCHMARK(BM_MonthChargesInLog)->Apply(logSizes);

// The whole command: quendal --home DIR --report (or --csv, or --html) with its output to /dev/null; the
// peak memory of the process in KiB (its maximum resident set), as GNU time tells it: the figure wait4
// gives this process for its child would hold this process's own peak, which the child shared until its
// exec.
void BM_ReportCommand(benchmark::State& state) {
    const LogFile& file = logFile(state);
    const testing::TempDir records;
    const std::string peakFile = (records / "peak").string();
    std::vector<std::string> arguments = {
        "/usr/bin/time",      "-f",      "%M", "-o", peakFile, QUENDAL_EXECUTABLE, "--home",
        file.home().string(), "--report"};
    if (state.range(2) == kCsv) {
        arguments.emplace_back("--csv");
    } else if (state.range(2) == kPage) {
        arguments.emplace_back("--html");
    }
    const testing::Environment environment = testing::currentEnvironment();
    long peakKilobytes = 0;
    for ([[maybe_unused]] auto _ : state) {
        const pid_t pid = testing::startProcess(arguments, environment,
                                                {testing::streamToFile(STDOUT_FILENO, "/dev/null")});
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("quendal --report failed");
            break;
        }
        long peak = 0;
        std::ifstream(peakFile) >> peak;
        peakKilobytes = std::max(peakKilobytes, peak);
    }
    state.counters["peak_kib"] = static_cast<double>(peakKilobytes);
}
BENCHMARK(BM_ReportCommand)
    ->ArgNames({"lines", "own_destinations", "format"})
    ->ArgsProduct({{1000, 100000, 1000000}, {kFewDestinations}, {kSummary, kCsv, kPage}})
    ->ArgsProduct({{1000000}, {kEveryCallItsOwn}, {kSummary, kCsv, kPage}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

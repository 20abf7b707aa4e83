// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One connection's line written into a log of 1,000 to 1,000,000 lines (docs/performance.md, "Connection
// log"): the stop's writeLogLine through the profile functions, with the replace of the file and its flush
// to disk (fsync of the file and of its directory), timed in real time.

#include "bench_files.h"
#include "core/charge_displays.h"
#include "core/connection_log.h"
#include "core/window_controls.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/program_starter.h"
#include "store/log_layout.h"
#include "ui/controls/application.h"
#include "ui/cost_window.h"
#include "ui/settings_dialog.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <span>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// The sizes of the log every benchmark here runs at, timed in real time: the cost is the wait for the disk.
void logSizes(benchmark::internal::Benchmark* run) {
    run->ArgName("lines")->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000);
    run->Unit(benchmark::kMillisecond)->UseRealTime();
}

namespace fs = std::filesystem;
using namespace quendal;

class NoDialogs final : public platform::DialogService {
  public:
    platform::DialogAnswer message(std::string_view /*text*/, std::string_view /*caption*/,
                                   platform::DialogIcon /*icon*/,
                                   platform::DialogButtons /*buttons*/) override {
        return platform::DialogAnswer::Ok;
    }
};

// The log's line alone: the values of the call's end are not written.
class NoTotals final : public core::TotalsRecord {
  public:
    bool recordTotals(std::span<const std::string> /*pendingLogLines*/) override { return true; }
};

// Calls one every 30 minutes from 1 January 1996 (100,000 lines, 6.2 MB, are more than five years).
// `marker` changes the last line, so that two logs of the same size differ.
std::string logText(int lines, char marker = '0') {
    const platform::RegionalSettings german = platform::RegionalSettings::german();
    std::string text = "[" + std::string(store::kLogSection) + "]\r\n";
    const LocalDateTime first = encodeDate(1996, 1, 1) + encodeTime(8, 0, 0);
    text.reserve(static_cast<std::size_t>(lines) * 64);
    for (int i = 0; i < lines; ++i) {
        const LocalDateTime start = first + std::chrono::minutes(30) * i;
        text += store::logEntryKey(start, encodeTime(0, i % 60, i % 59),
                                   i % 2 == 0 ? " Mailbox" : " Regionalzone", german) +
                "=" + store::logEntryValue("DM", i == lines - 1 ? std::string("0,1") + marker : "1,38") +
                "\r\n";
    }
    return text;
}

// The program's side of a stop: the meter, the two windows whose texts the line takes, the log.
struct LogSetup {
    explicit LogSetup(const fs::path& file)
        : log(meter, files, clock, regional, core::logControls(cost, settings), displays, dialogs, programs,
              totals) {
        meter.logFileName = file.string();
        meter.currencyDesc = "DM";
        meter.targetText = " Mailbox";
        cost.Einkostenlabel.setText("1,38");
    }
    // The next call: a minute after the last, so that it gets a line of its own.
    void logNextCall() {
        ++calls;
        clock.set(encodeDate(2001, 9, 1) + std::chrono::minutes(calls));
        meter.startTime = clock.monotonicNow();
        meter.startLocalTime = clock.now();
        clock.advance(encodeTime(0, 5, 23));
        log.writeLogLine();
    }

    MeterState meter;
    platform::ManualClock clock;
    platform::RegionalSettings regional = platform::RegionalSettings::german();
    ui::Application application;
    ui::CostWindow cost{application};
    ui::SettingsDialog settings{application};
    NoDialogs dialogs;
    platform::PosixProgramStarter programs;
    profile::Store files;
    NoTotals totals;
    core::ChargeDisplays displays{meter, cost, settings};
    core::ConnectionLog log;
    int calls = 0;
};

// Calls are minutes apart: between two stops the file's clock has moved on, so a stop never finds the
// log changed within the tick in which it was read (which would make it compare the file's bytes).
void waitForTheFileClock() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// The floor of a call's end: its line appended to the log in one write and flushed with fdatasync.
void BM_AppendLineFloor(benchmark::State& state) {
    testing::TempDir dir;
    const fs::path file = dir / "quendal.LOG";
    testing::writeFile(file, logText(static_cast<int>(state.range(0))));
    const std::string line = "01.09.01 10:00 - 00:05:23 - Mailbox              <=DM    1,38\r\n";
    for ([[maybe_unused]] auto _ : state) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0 || ::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
            ::fdatasync(fd) != 0) {
            state.SkipWithError("append failed");
        }
        ::close(fd);
    }
}
BENCHMARK(BM_AppendLineFloor)->Apply(logSizes);

// A stop in a program that has written the log before: the log's copy is cached.
void BM_LogLine(benchmark::State& state) {
    testing::TempDir dir;
    const fs::path file = dir / "quendal.LOG";
    testing::writeFile(file, logText(static_cast<int>(state.range(0))));
    LogSetup setup(file);
    setup.logNextCall();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        waitForTheFileClock();
        state.ResumeTiming();
        setup.logNextCall();
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(file));
}
BENCHMARK(BM_LogLine)->Apply(logSizes);

// The first stop of a run, or one after the log was changed outside: the log is read and indexed first.
void BM_FirstLogLine(benchmark::State& state) {
    testing::TempDir dir;
    const fs::path file = dir / "quendal.LOG";
    const int lines = static_cast<int>(state.range(0));
    const std::string texts[2] = {logText(lines, '0'), logText(lines, '1')};
    LogSetup setup(file);
    int round = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        testing::writeFile(file, texts[++round % 2]);
        waitForTheFileClock();
        state.ResumeTiming();
        setup.logNextCall();
    }
}
BENCHMARK(BM_FirstLogLine)->Apply(logSizes);

} // namespace

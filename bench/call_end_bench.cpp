// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A call's end (docs/performance.md, "A call's end"): the values written to the settings file with the
// call's line as pending, then the line added to the log, at logs of 1,000 to 1,000,000 lines, in a
// program that has written both files before ("first:0") and at the first stop of a run ("first:1", a
// store that holds nothing yet). Its floor: one append of a line with its fdatasync plus one replace of
// the settings file (temporary file, fsync, rename, fsync of the directory), in turns with it. The cost is
// the wait for the disk, so the times are real time (timed by hand, each call's end on its own).

#include "bench_files.h"
#include "core/charge_displays.h"
#include "core/connection_log.h"
#include "core/settings_persistence.h"
#include "core/window_controls.h"
#include "platform/clock.h"
#include "platform/program_starter.h"
#include "quiet_services.h"
#include "store/log_layout.h"
#include "ui/controls/application.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace quendal;

// A log of `lines` calls in their order, one every 30 minutes from 1 January 1996 (1,000,000 lines make
// 63 MB and reach into 2053).
std::string logText(int lines) {
    const platform::RegionalSettings german = platform::RegionalSettings::german();
    std::string text = "[" + std::string(store::kLogSection) + "]\r\n";
    text.reserve(static_cast<std::size_t>(lines) * 64 + 64);
    const LocalDateTime first = encodeDate(1996, 1, 1) + encodeTime(8, 0, 0);
    for (int i = 0; i < lines; ++i) {
        text += store::logEntryKey(first + std::chrono::minutes(30) * i, encodeTime(0, i % 60, i % 59),
                                   i % 2 == 0 ? " Mailbox" : " Regionalzone", german) +
                "=" + store::logEntryValue("DM", "1,38") + "\r\n";
    }
    return text;
}

// The files of one program directory: a log of the given size and a settings file with every key.
struct ProgramFiles {
    explicit ProgramFiles(int lines) {
        testing::writeFile(log, logText(lines));
        testing::writeFile(ini, bench::allKeysSettingsText(0));
    }
    testing::TempDir dir;
    fs::path log = dir / "quendal.LOG";
    fs::path ini = dir / "quendal.INI";
};

// The program's side of a call's end: the meter, the windows whose texts the line and the values take,
// the settings file and the log, through one store.
class CallEnd final : core::TotalsRecord {
  public:
    explicit CallEnd(const ProgramFiles& files)
        : settingsFile_(store_, files.ini), paths_{files.dir.path(), files.dir / "quendal"},
          context_{settingsFile_, meter_,   cost_,    settings_, paths_,
                   regional_,     metrics_, dialogs_, phoneBook_},
          log_(meter_, store_, clock_, regional_, core::logControls(cost_, settings_), displays_, dialogs_,
               programs_, *this) {
        meter_.logFileName = files.log.string();
        meter_.currencyDesc = "DM";
        meter_.targetText = " Mailbox";
        meter_.sinceText = "01.11.96";
        cost_.Einkostenlabel.setText("1,38");
    }
    // The call that began `calls` minutes after the log's last one and lasted 5:23.
    void endCall(int calls) {
        clock_.set(encodeDate(2060, 1, 1) + std::chrono::minutes(calls));
        meter_.startTime = clock_.monotonicNow();
        meter_.startLocalTime = clock_.now();
        clock_.advance(encodeTime(0, 5, 23));
        meter_.currentAmount = 138;
        meter_.totalAmount += 138;
        log_.writeLogLine();
    }

  private:
    bool recordTotals(std::span<const std::string> pendingLogLines) override {
        core::saveValues(context_, pendingLogLines);
        return true;
    }

    profile::Store store_;
    store::SettingsFile settingsFile_;
    MeterState meter_;
    platform::ManualClock clock_;
    platform::RegionalSettings regional_ = platform::RegionalSettings::german();
    ui::Application application_;
    ui::CostWindow cost_{application_};
    ui::SettingsDialog settings_{application_};
    platform::ProgramPaths paths_;
    platform::SystemMetrics metrics_;
    bench::QuietDialogs dialogs_;
    core::PhoneBookEntries phoneBook_;
    core::SettingsContext context_;
    platform::PosixProgramStarter programs_;
    core::ChargeDisplays displays_{meter_, cost_, settings_};
    core::ConnectionLog log_;
};

// Calls are minutes apart: between two ends the file clock has moved on, as it has in the program.
void waitForTheFileClock() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// The floor: a line appended with O_APPEND and fdatasync, and a settings file replaced by a copy of itself
// with another byte (mkstemp, write, fsync, rename, fsync of the directory), nothing else.
void appendLine(const fs::path& log, const std::string& line) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0 || ::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
        ::fdatasync(fd) != 0) {
        std::perror("append");
    }
    ::close(fd);
}

void replaceFile(const fs::path& file, const std::string& content) {
    std::string temporary = (file.parent_path() / ".floor.XXXXXX").native();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0 || ::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), file.c_str()) != 0) {
        std::perror("replace");
    }
    const int directory = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(directory);
    ::close(directory);
}

class Floor {
  public:
    explicit Floor(int lines) : files_(lines), ini_(testing::readFile(files_.ini)) {}
    void run() {
        ini_.back() = ini_.back() == '\n' ? ' ' : '\n';
        replaceFile(files_.ini, ini_);
        appendLine(files_.log, "01.01.60 00:01 - 00:05:23 - Mailbox              <=DM    1,38\r\n");
    }

  private:
    ProgramFiles files_;
    std::string ini_;
};

double secondsOf(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// A call's end, timed side by side with its floor on files of the same size: the two take turns, so that
// what the disk and the machine do meanwhile falls on both alike. "floor_ms" is the floor's mean, "ratio"
// the call's end over the floor.
void BM_CallEnd(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    const bool first = state.range(1) != 0;
    const ProgramFiles files(lines);
    Floor floor(lines);
    auto end = std::make_unique<CallEnd>(files);
    end->endCall(0);
    int calls = 0;
    double endSeconds = 0;
    double floorSeconds = 0;
    for ([[maybe_unused]] auto _ : state) {
        waitForTheFileClock();
        if (first) {
            end = std::make_unique<CallEnd>(files); // a new run: nothing read yet
        }
        const bool floorFirst = calls % 2 == 0;
        if (floorFirst) {
            const auto start = std::chrono::steady_clock::now();
            floor.run();
            floorSeconds += secondsOf(std::chrono::steady_clock::now() - start);
        }
        const auto start = std::chrono::steady_clock::now();
        end->endCall(++calls);
        const double seconds = secondsOf(std::chrono::steady_clock::now() - start);
        if (!floorFirst) {
            const auto floorStart = std::chrono::steady_clock::now();
            floor.run();
            floorSeconds += secondsOf(std::chrono::steady_clock::now() - floorStart);
        }
        state.SetIterationTime(seconds);
        endSeconds += seconds;
    }
    state.counters["floor_ms"] = 1000 * floorSeconds / static_cast<double>(calls);
    state.counters["ratio"] = endSeconds / floorSeconds;
    state.counters["bytes"] = static_cast<double>(fs::file_size(files.log));
}
BENCHMARK(BM_CallEnd)
    ->ArgNames({"lines", "first"})
    ->ArgsProduct({{1000, 10000, 100000, 1000000}, {0, 1}})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace

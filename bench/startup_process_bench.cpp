// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up and the close as whole processes (docs/performance.md, "Start-up"): the real program
// (quendal --simulate, offscreen, the sample TARIF.DLL, a phone book of 0, 10,000 or 100,000 entries) from
// its start to the first paint of the cost window, and from there, the close (the settings written) to
// the process's exit; the same for the bare Qt program, the floor of both. The program writes the moment
// of its first paint when QUENDAL_FIRST_PAINT names a file (qt/first_paint_probe.h) and then closes as on
// SIGTERM. Times are real (wall) time; peak_kib is the process's peak resident memory (wait4).

#include "bench_files.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace quendal;

std::int64_t monotonicNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// One run of a program to its first paint and on to its exit.
struct Run {
    double startToPaint = 0; // seconds
    double paintToExit = 0;
    long peakKilobytes = 0;
    bool ok = false;
};

Run runToFirstPaint(const std::vector<std::string>& arguments, const testing::TempDir& dir) {
    const fs::path moment = dir / "first-paint";
    fs::remove(moment);
    testing::Environment environment = testing::currentEnvironment();
    environment["QT_QPA_PLATFORM"] = "offscreen";
    environment["QUENDAL_FIRST_PAINT"] = moment.string();
    environment["QUENDAL_DIALOGS"] = (dir / "dialogs.log").string();
    environment["XDG_RUNTIME_DIR"] = (dir / "run").string();
    Run run;
    const std::int64_t started = monotonicNanoseconds();
    const pid_t pid = testing::startProcess(
        arguments, environment,
        {testing::streamToFile(STDOUT_FILENO, "/dev/null"),
         testing::streamToFile(STDERR_FILENO, (dir / "stderr").string(), O_WRONLY | O_CREAT | O_TRUNC)});
    int status = 0;
    struct rusage usage {};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) {
        return run;
    }
    const std::int64_t exited = monotonicNanoseconds();
    std::int64_t painted = 0;
    std::ifstream(moment) >> painted;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && painted > started && painted <= exited;
    run.startToPaint = static_cast<double>(painted - started) / 1e9;
    run.paintToExit = static_cast<double>(exited - painted) / 1e9;
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

// A program directory with the sample library, the holiday list and a settings file that sets every key,
// a phone book of `entries`, COM1 held by a communication program without a call.
class ProgramHome {
  public:
    explicit ProgramHome(int entries) {
        for (const char* name : {"TARIF.DLL", "FEIERTAG.LST", "quendal.WAV"}) {
            fs::copy_file(fs::path(QUENDAL_PROGRAM_DIR) / name, dir_ / name);
        }
        fs::create_directory(dir_ / "run");
        fs::permissions(dir_ / "run", fs::perms::owner_all);
        settings_ = bench::allKeysSettingsText(entries);
        testing::writeFile(dir_ / "COM2.SIM", "open=1\n");
    }
    // The settings as at the first start, each run: a close writes them.
    void reset() const {
        testing::writeFile(dir_ / "quendal.INI", settings_);
        fs::remove(dir_ / "quendal.LOG");
    }
    const testing::TempDir& dir() const { return dir_; }

  private:
    testing::TempDir dir_;
    std::string settings_;
};

// range(0): the phone book's entries; range(1): 1 for the bare Qt program, 0 for the program.
// range(2): 0 reports the start to the first paint, 1 the close to the exit.
void BM_Process(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const bool bare = state.range(1) != 0;
    const bool close = state.range(2) != 0;
    const ProgramHome home(entries);
    const std::vector<std::string> arguments =
        bare ? std::vector<std::string>{QUENDAL_BARE_QT_PROGRAM}
             : std::vector<std::string>{QUENDAL_EXECUTABLE, "--simulate", "--home",
                                        home.dir().path().string()};
    long peak = 0;
    for ([[maybe_unused]] auto _ : state) {
        home.reset();
        const Run run = runToFirstPaint(arguments, home.dir());
        if (!run.ok) {
            std::ifstream errors(home.dir() / "stderr");
            std::string text((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
            state.SkipWithError(("no first paint, or no clean exit: " + text).c_str());
            break;
        }
        state.SetIterationTime(close ? run.paintToExit : run.startToPaint);
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["peak_kib"] = static_cast<double>(peak);
}
BENCHMARK(BM_Process)
    ->ArgNames({"entries", "bare", "close"})
    ->ArgsProduct({{0, 10000, 100000}, {0}, {0, 1}})
    ->ArgsProduct({{0}, {1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);

} // namespace

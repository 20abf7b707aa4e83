// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings save at every close, on a settings file with a large phone book (docs/performance.md,
// "Closing"). Its cost is mostly the wait for the disk (two fsyncs), so it is timed in real time.

#include "base/meter_state.h"
#include "bench_files.h"
#include "core/settings_persistence.h"
#include "quiet_services.h"
#include "ui/controls/application.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace quendal;

// The windows, the meter and the settings file in a directory of its own, as saveSettings takes them.
struct SaveSetup {
    SaveSetup() { meter.sinceText = "01.11.96"; }

    testing::TempDir dir;
    fs::path path = dir / "quendal.INI";
    ui::Application application;
    ui::CostWindow cost{application};
    ui::SettingsDialog settings{application};
    MeterState meter;
    profile::Store files;
    store::SettingsFile file{files, path};
    platform::ProgramPaths paths{dir / "", dir / "quendal"};
    platform::RegionalSettings regional = platform::RegionalSettings::german();
    platform::SystemMetrics metrics;
    bench::QuietDialogs dialogs;
    core::PhoneBookEntries phoneBook;
    core::SettingsContext context{file, meter, cost, settings, paths, regional, metrics, dialogs, phoneBook};
};

// The close after a call: saveSettings with the amounts changed, every other value standing in the file
// already.
void BM_SaveSettingsWithPhoneBook(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    SaveSetup s;
    testing::writeFile(s.path, bench::settingsText(entries));
    core::saveSettings(s.context); // the first save adds the keys the file lacks

    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // A running program has read the file since its start (settings, phone book, cost window).
        benchmark::DoNotOptimize(s.file.readText("Window", "Minimized", "0"));
        s.meter.currentAmount = s.meter.currentAmount == 0 ? 138 : 0;
        s.meter.totalAmount += 138;
        state.ResumeTiming();
        core::saveSettings(s.context);
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(s.path));
}
BENCHMARK(BM_SaveSettingsWithPhoneBook)
    ->Arg(10000)
    ->Arg(14000)
    ->Arg(250000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The first save into a file that holds only the phone book and a few values, changed outside the
// program: the file is read again, and about 30 keys are added.
void BM_FirstSaveSettingsWithPhoneBook(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    SaveSetup s;
    const std::string text = bench::settingsText(entries);

    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        testing::writeFile(s.path, text);
        state.ResumeTiming();
        core::saveSettings(s.context);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_FirstSaveSettingsWithPhoneBook)
    ->Arg(10000)
    ->Arg(14000)
    ->Arg(250000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

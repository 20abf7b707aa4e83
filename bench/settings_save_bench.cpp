// The settings save at every close, on a settings file with a large phone book (docs/performance.md,
// "Closing").

#include "base/meter_state.h"
#include "bench_files.h"
#include "core/settings_persistence.h"
#include "ui/controls/application.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace quendal;

// The close after a call: saveSettings with the amounts changed, every other value standing in the file
// already.
void BM_SaveSettingsWithPhoneBook(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    bench::BenchDir dir;
    const fs::path path = dir / "quendal.INI";
    bench::writeText(path, bench::settingsText(entries));

    ui::Application application;
    ui::CostWindow cost(application);
    ui::SettingsDialog settings(application);
    MeterState meter;
    meter.sinceText = "01.11.96";
    const store::SettingsFile file(path);
    const platform::ProgramPaths paths{dir / "", dir / "quendal"};
    const platform::RegionalSettings regional = platform::RegionalSettings::german();
    const platform::SystemMetrics metrics;
    const core::SettingsContext context{file, meter, cost, settings, paths, regional, metrics, {}};
    core::saveSettings(context); // the first save adds the keys the file lacks

    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // A running program has read the file since its start (settings, phone book, cost window).
        benchmark::DoNotOptimize(file.readText("Window", "Minimized", "0"));
        meter.currentAmount = meter.currentAmount == 0 ? 138 : 0;
        meter.totalAmount += 138;
        state.ResumeTiming();
        core::saveSettings(context);
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
}
BENCHMARK(BM_SaveSettingsWithPhoneBook)->Arg(10000)->Arg(14000)->Arg(250000)->Unit(benchmark::kMillisecond);

// The first save into a file that holds only the phone book and a few values, changed outside the
// program: the file is read again, and about 30 keys are added.
void BM_FirstSaveSettingsWithPhoneBook(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    bench::BenchDir dir;
    const fs::path path = dir / "quendal.INI";
    const std::string text = bench::settingsText(entries);

    ui::Application application;
    ui::CostWindow cost(application);
    ui::SettingsDialog settings(application);
    MeterState meter;
    meter.sinceText = "01.11.96";
    const store::SettingsFile file(path);
    const platform::ProgramPaths paths{dir / "", dir / "quendal"};
    const platform::RegionalSettings regional = platform::RegionalSettings::german();
    const platform::SystemMetrics metrics;
    const core::SettingsContext context{file, meter, cost, settings, paths, regional, metrics, {}};

    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        bench::writeText(path, text);
        state.ResumeTiming();
        core::saveSettings(context);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_FirstSaveSettingsWithPhoneBook)
    ->Arg(10000)
    ->Arg(14000)
    ->Arg(250000)
    ->Unit(benchmark::kMillisecond);

} // namespace

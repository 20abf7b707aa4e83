// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up with a large phone book beside an empty one (docs/performance.md, "Start-up"): the whole
// Program::start() with the real tariff library and a settings file that sets every key, once with the
// Qt renderer on the offscreen platform (the widgets of all three windows made and filled, as in the
// program) and once with the forms alone.

#include "bench_files.h"
#include "core/program.h"
#include "platform/clock.h"
#include "platform/help.h"
#include "platform/program_starter.h"
#include "port/simulated_modem.h"
#include "qt/form_renderer.h"
#include "quiet_services.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <QApplication>

namespace {

namespace fs = std::filesystem;
using namespace quendal;

// A program directory with the real tariff library and holiday list and the settings file.
void prepareHome(const testing::TempDir& home, int entries) {
    for (const char* name : {"TARIF.DLL", "FEIERTAG.LST"}) {
        fs::copy_file(fs::path(QUENDAL_PROGRAM_DIR) / name, home / name);
    }
    testing::writeFile(home / "quendal.INI", bench::allKeysSettingsText(entries));
}

// range(0): phone book entries; range(1): 1 with the Qt renderer, 0 with the forms alone.
void BM_StartUp(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const bool rendered = state.range(1) != 0;
    testing::TempDir home;
    prepareHome(home, entries);
    const platform::ProgramPaths paths{home / "", home / "quendal"};
    platform::ManualClock clock(encodeDate(1996, 12, 19) + encodeTime(14, 3, 0));
    bench::QuietDialogs dialogs;
    platform::SharedObjectLoader modules;
    bench::OnlyInstance instance;
    bench::QuietProcess process;
    bench::Silence sound;
    bench::NoNotifications notifier;
    bench::NoHelp help;
    platform::PosixProgramStarter programs;
    port::SimulatedModems ports(paths.directory);
    // One store for every start, as the profile functions' cache of the process was before it was owned.
    profile::Store files;

    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<qt::FormRenderer> renderer;
        bench::MaybeRendered forms;
        forms.renderer = [&renderer](ui::Form& form) {
            if (renderer != nullptr) {
                renderer->render(form);
            }
        };
        auto program = std::make_unique<core::Program>(
            core::PlatformServices{clock, dialogs, modules, instance, ports, process, sound, notifier, paths,
                                   platform::SystemMetrics{}, platform::RegionalSettings::german(), help,
                                   programs, forms},
            files);
        if (rendered) {
            renderer = std::make_unique<qt::FormRenderer>(program->application());
        }
        state.ResumeTiming();
        if (program->start() != core::Program::StartResult::Running) {
            state.SkipWithError("start-up did not complete");
        }
        state.PauseTiming();
        if (program->settingsDialog().NrListBox.count() != entries) {
            state.SkipWithError("wrong entry count");
        }
        renderer.reset();
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)
    ->ArgsProduct({{0, 10000, 100000}, {0, 1}})
    ->ArgNames({"entries", "rendered"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

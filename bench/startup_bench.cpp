// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up with a large phone book beside an empty one (docs/performance.md, "Start-up"): the whole
// Program::start() with the real tariff library and a settings file that sets every key, read and parsed
// anew by each start, once with the Qt renderer on the offscreen platform (the widgets of all three
// windows made and filled, as in the program) and once with the forms alone; and its floor, the file
// parsed and the phone book's texts sorted.

#include "base/text.h"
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
#include <string>
#include <vector>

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
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // A store of its own for each start, as each start of the program reads and parses the file anew.
        auto files = std::make_unique<profile::Store>();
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
            *files);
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
        files.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)
    ->ArgsProduct({{0, 10000, 100000}, {0, 1}})
    ->ArgNames({"entries", "rendered"})
    ->Unit(benchmark::kMillisecond);

// The floor of the start-up's phone book: the settings file read and parsed, its section "Fonebook" read,
// and the entries' texts sorted as the list sorts them (textOrder).
void BM_ParseAndSortPhoneBook(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    testing::TempDir home;
    testing::writeFile(home / "quendal.INI", bench::allKeysSettingsText(entries));
    for ([[maybe_unused]] auto _ : state) {
        profile::Store files;
        std::vector<std::string> texts;
        for (profile::KeyValue& entry : files.readSection(home / "quendal.INI", "Fonebook")) {
            texts.push_back(std::move(entry.key));
        }
        const std::vector<std::size_t> order = textOrder(texts);
        if (order.size() != static_cast<std::size_t>(entries)) {
            state.SkipWithError("wrong entry count");
        }
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_ParseAndSortPhoneBook)
    ->ArgName("entries")
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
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

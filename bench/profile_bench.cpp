// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The profile functions, through a store as the program reads and writes its files, on a phone book of
// 10,000 entries (docs/performance.md, "Profile file").

#include "bench_files.h"
#include "store/profile.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace quendal;
using testing::TempDir;
using testing::writeFile;

constexpr int kEntries = 10000;

std::string settingsText(char marker = '0') {
    return bench::settingsText(kEntries, marker);
}

// Loading the phone book: the keys of "Fonebook" with their values, for one look at the file.
void BM_ProfileReadSectionOfTenThousandKeys(benchmark::State& state) {
    TempDir dir;
    const fs::path file = dir / "quendal.INI";
    profile::Store files;
    writeFile(file, settingsText());
    for ([[maybe_unused]] auto _ : state) {
        std::size_t entries = 0;
        for (const profile::KeyValue& entry : files.readSection(file, "Fonebook")) {
            entries += entry.value.empty() ? 0 : 1;
        }
        if (entries != static_cast<std::size_t>(kEntries) + 1) {
            state.SkipWithError("wrong entry count");
        }
        benchmark::DoNotOptimize(entries);
    }
    state.SetItemsProcessed(state.iterations() * (kEntries + 1));
}
BENCHMARK(BM_ProfileReadSectionOfTenThousandKeys)->Unit(benchmark::kMillisecond);

// One readString of a file that changed since the last read: read and parse the whole file.
void BM_ProfileFirstReadOfTenThousandKeys(benchmark::State& state) {
    TempDir dir;
    const fs::path file = dir / "quendal.INI";
    profile::Store files;
    const std::string texts[2] = {settingsText('0'), settingsText('1')};
    int round = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        writeFile(file, texts[++round % 2]);
        state.ResumeTiming();
        benchmark::DoNotOptimize(files.readString(file, "Fonebook", "Teilnehmer 105000", ""));
    }
}
BENCHMARK(BM_ProfileFirstReadOfTenThousandKeys)->Unit(benchmark::kMillisecond);

// The phone book's "Übernehmen": one changed value in a file of 10,000 keys, replaced safely
// (temporary file, fsync, rename, fsync of the directory).
void BM_ProfileWriteIntoTenThousandKeys(benchmark::State& state) {
    TempDir dir;
    const fs::path file = dir / "quendal.INI";
    profile::Store files;
    writeFile(file, settingsText());
    int round = 0;
    for ([[maybe_unused]] auto _ : state) {
        files.writeString(file, "Fonebook", "Teilnehmer 105000", (++round % 2) != 0 ? "7" : "8");
    }
}
BENCHMARK(BM_ProfileWriteIntoTenThousandKeys)->Unit(benchmark::kMillisecond);

// saveSettings writes every key at each close; most keep their value and must cost no file write.
void BM_ProfileWriteThatChangesNothing(benchmark::State& state) {
    TempDir dir;
    const fs::path file = dir / "quendal.INI";
    profile::Store files;
    writeFile(file, settingsText());
    for ([[maybe_unused]] auto _ : state) {
        files.writeString(file, "Values", "Total", "1380");
    }
}
BENCHMARK(BM_ProfileWriteThatChangesNothing)->Unit(benchmark::kMicrosecond);

} // namespace

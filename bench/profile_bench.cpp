// The profile functions on a phone book of 10,000 entries (docs/performance.md, "Profile file").

#include "store/profile.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace quendal;

constexpr int kEntries = 10000;

class BenchDir {
  public:
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "quendal-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
    }
    ~BenchDir() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    fs::path operator/(const std::string& name) const { return path_ / name; }

  private:
    fs::path path_;
};

// A settings file with the usual sections and a phone book of kEntries entries; marker changes one
// value so that two files of the same size differ.
std::string settingsText(char marker = '0') {
    std::string text = "[Window]\r\nTop=100\r\nLeft=100\r\nAlwaysOnTop=1\r\n\r\n"
                       "[Options]\r\nCOM-Port=2\r\nEditor=C:\\WINDOWS\\NOTEPAD.EXE\r\n\r\n"
                       "[Values]\r\nCurrent=0\r\nTotal=1380\r\nSince=01.11.96\r\n\r\n[Fonebook]\r\n";
    text += "Marker=";
    text += marker;
    text += "\r\n";
    for (int i = 0; i < kEntries; ++i) {
        text += "Teilnehmer " + std::to_string(100000 + i) + "=" + std::to_string(i % 16) + "\r\n";
    }
    return text;
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Loading the phone book: list the keys of "Fonebook", then read every key's value.
void BM_ProfileListAndReadTenThousandKeys(benchmark::State& state) {
    BenchDir dir;
    const fs::path file = dir / "quendal.INI";
    writeText(file, settingsText());
    for (auto _ : state) {
        const std::vector<std::string> names = profile::keyNames(file, "Fonebook");
        std::size_t entries = 0;
        for (const std::string& name : names) {
            entries += profile::readString(file, "Fonebook", name, "").empty() ? 0 : 1;
        }
        if (entries != static_cast<std::size_t>(kEntries) + 1) {
            state.SkipWithError("wrong entry count");
        }
        benchmark::DoNotOptimize(entries);
    }
    state.SetItemsProcessed(state.iterations() * (kEntries + 1));
}
BENCHMARK(BM_ProfileListAndReadTenThousandKeys)->Unit(benchmark::kMillisecond);

// The floor of the above: the stat(2) by which each of the 10,001 calls revalidates its cached copy.
void BM_ProfileStatTenThousandTimes(benchmark::State& state) {
    BenchDir dir;
    const fs::path file = dir / "quendal.INI";
    writeText(file, settingsText());
    for (auto _ : state) {
        struct stat status {};
        for (int i = 0; i <= kEntries; ++i) {
            benchmark::DoNotOptimize(::stat(file.c_str(), &status));
        }
    }
}
BENCHMARK(BM_ProfileStatTenThousandTimes)->Unit(benchmark::kMillisecond);

// One readString of a file that changed since the last read: read and parse the whole file.
void BM_ProfileFirstReadOfTenThousandKeys(benchmark::State& state) {
    BenchDir dir;
    const fs::path file = dir / "quendal.INI";
    const std::string texts[2] = {settingsText('0'), settingsText('1')};
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeText(file, texts[++round % 2]);
        state.ResumeTiming();
        benchmark::DoNotOptimize(profile::readString(file, "Fonebook", "Teilnehmer 105000", ""));
    }
}
BENCHMARK(BM_ProfileFirstReadOfTenThousandKeys)->Unit(benchmark::kMillisecond);

// The phone book's "Übernehmen": one changed value in a file of 10,000 keys, replaced safely
// (temporary file, fsync, rename, fsync of the directory).
void BM_ProfileWriteIntoTenThousandKeys(benchmark::State& state) {
    BenchDir dir;
    const fs::path file = dir / "quendal.INI";
    writeText(file, settingsText());
    int round = 0;
    for (auto _ : state) {
        profile::writeString(file, "Fonebook", "Teilnehmer 105000", (++round % 2) != 0 ? "7" : "8");
    }
}
BENCHMARK(BM_ProfileWriteIntoTenThousandKeys)->Unit(benchmark::kMillisecond);

// saveSettings writes every key at each close; most keep their value and must cost no file write.
void BM_ProfileWriteThatChangesNothing(benchmark::State& state) {
    BenchDir dir;
    const fs::path file = dir / "quendal.INI";
    writeText(file, settingsText());
    for (auto _ : state) {
        profile::writeString(file, "Values", "Total", "1380");
    }
}
BENCHMARK(BM_ProfileWriteThatChangesNothing)->Unit(benchmark::kMicrosecond);

} // namespace

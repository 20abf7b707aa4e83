#pragma once

// What the benchmarks share: a temporary directory and a settings file with a large phone book.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace quendal::bench {

class BenchDir {
  public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quendal-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
    }
    ~BenchDir() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// A settings file with the usual sections and a phone book of the given number of entries (10,000
// entries make 214 KB); marker changes one value so that two files of the same size differ.
inline std::string settingsText(int entries, char marker = '0') {
    std::string text = "[Window]\r\nTop=100\r\nLeft=100\r\nAlwaysOnTop=1\r\n\r\n"
                       "[Options]\r\nCOM-Port=2\r\nEditor=C:\\WINDOWS\\NOTEPAD.EXE\r\n\r\n"
                       "[Values]\r\nCurrent=0\r\nTotal=1380\r\nSince=01.11.96\r\n\r\n[Fonebook]\r\n";
    text += "Marker=";
    text += marker;
    text += "\r\n";
    for (int i = 0; i < entries; ++i) {
        text += "Teilnehmer " + std::to_string(100000 + i) + "=" + std::to_string(i % 16) + "\r\n";
    }
    return text;
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace quendal::bench

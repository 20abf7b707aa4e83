// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The initialisation-file ("profile") functions: one value of a section read with a default, the key
// names of one section listed, one value or a batch of values written. They behave like the Windows
// functions GetPrivateProfileString and WritePrivateProfileString, whose files the program still reads.
//
// Format: "[Section]" lines open sections, "Key=Value" lines inside a section hold values, lines whose
// text begins with ";" are comments. Lines end in CR LF, LF or CR when read; written lines get the line
// end that the file's first line has (CR LF for a new file). Blanks and Ctrl-Z at either end of a line
// are not part of it; a value ends at its first NUL. Section and key names match without regard to case
// (umlauts included); the first matching section and the first matching key win. Text is UTF-8; a line
// that is not valid UTF-8 is read as Windows-1252.
//
// The free functions read the file anew at every call and keep nothing between calls. A Store, owned by
// the one that reads and writes the files (the program owns one), keeps each file's parsed copy (by the
// path as given), revalidated with stat at every call, so that many reads of a file cost one read of it.
// A write replaces the file as a whole through a temporary file and rename(2): it never leaves a torn
// file.

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::profile {

namespace detail {
class FileCache;
}

// The value of key in section, without surrounding blanks and enclosing quotes, at most 255
// characters; defaultValue (whole) when the file, the section or the key is missing. A key that stands
// with an empty value (or only blanks) reads as "", not as the default.
std::string readString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue);

// The keys of section in the order of the file, each once (in its first spelling), empty keys left
// out. Empty when the file or the section is missing.
std::vector<std::string> keyNames(const std::filesystem::path& file, std::string_view section);

// True when the file holds the section, also one without keys.
bool hasSection(const std::filesystem::path& file, std::string_view section);

// The keys of section, as keyNames lists them, each with its value as readString reads it: the whole
// section for one look at the file (a phone book of thousands of entries, loaded at start-up).
struct KeyValue {
    std::string key;
    std::string value;
};
std::vector<KeyValue> readSection(const std::filesystem::path& file, std::string_view section);

// Writes value under section and key: replaces the value of the key in place, or adds the key after
// the last key line of its section, or adds the section at the end of the file; creates the file when
// missing. A write that changes nothing leaves the file untouched. Throws WriteError when the file
// cannot be written; the old file then stays as it was.
void writeString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value);

// One value of a batch, its names and value as writeString takes them.
struct Assignment {
    std::string section;
    std::string key;
    std::string value;
};

// Several values of several sections written in one replace of the file. commit leaves the file as the
// same writeString calls, in the order of the batch, would leave it, but replaces it once; a batch that
// changes nothing leaves the file untouched.
class Store;
class KeyOrder; // store/profile_append.h
class Batch {
  public:
    // A batch whose commit reads the file anew.
    explicit Batch(std::filesystem::path file) : file_(std::move(file)) {}
    // A batch written through `store`, which takes the written text as the file's copy.
    Batch(Store& store, std::filesystem::path file) : store_(&store), file_(std::move(file)) {}

    // Adds a value to the batch; the file is not touched until commit.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    // Writes the batch's values and empties it. Throws WriteError when the file cannot be written: the
    // old file then stays whole and the batch keeps its values.
    void commit();

  private:
    void commitThrough(detail::FileCache& files);

    Store* store_ = nullptr;
    std::filesystem::path file_;
    std::vector<Assignment> values_;
};

// The functions above with the parsed copies of up to 8 files kept between calls: each call looks at the
// file with stat and reads it again only when it changed (a change within the same tick of the file
// clock is caught by comparing the bytes), so a phone book of thousands of entries is read once. Each
// owner has its own store; a store is not locked and belongs to one thread (the program's store to the
// user-interface thread).
class Store {
  public:
    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::string readString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                           std::string_view defaultValue);
    std::vector<std::string> keyNames(const std::filesystem::path& file, std::string_view section);
    bool hasSection(const std::filesystem::path& file, std::string_view section);
    std::vector<KeyValue> readSection(const std::filesystem::path& file, std::string_view section);
    void writeString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                     std::string_view value);
    // writeString for a file whose writer adds its keys in the order `order` knows: when the file's ends
    // show that the key would be added as the file's last line, the line is appended to the file (one write
    // and an fdatasync) and the file is not read whole; otherwise the file is written as writeString writes
    // it. A last line without a line end that begins one of `tornLines` (or the line being written), or
    // that holds a NUL, is cut first (store/profile_append.h). Throws WriteError as writeString does; an
    // append that fails leaves the file as it was.
    void appendString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                      std::string_view value, KeyOrder& order, std::span<const std::string> tornLines = {});

  private:
    friend class Batch;
    std::unique_ptr<detail::FileCache> files_;
};

class WriteError : public std::runtime_error {
  public:
    // what(): "Kann nicht nach <file> schreiben", with the path as the caller gave it.
    explicit WriteError(const std::filesystem::path& file);
};

} // namespace quendal::profile

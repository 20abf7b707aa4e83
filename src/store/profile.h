#pragma once

// The initialisation-file ("profile") functions: one value of a section read with a default, the key
// names of one section listed, one value written. They behave like the Windows functions
// GetPrivateProfileString and WritePrivateProfileString, whose files the program still reads.
//
// Format: "[Section]" lines open sections, "Key=Value" lines inside a section hold values, lines whose
// text begins with ";" are comments. Lines end in CR LF, LF or CR when read and in CR LF when written.
// Section and key names match without regard to case (umlauts included); the first matching section
// and the first matching key win. Text is UTF-8; a line that is not valid UTF-8 is read as
// Windows-1252.
//
// Reading is cached per file (by the path as given) and revalidated with stat at every call. A write
// replaces the file as a whole through a temporary file and rename(2): it never leaves a torn file.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::profile {

// The value of key in section, without surrounding blanks and enclosing quotes, at most 255
// characters; defaultValue (whole) when the file, the section or the key is missing. A key that stands
// with an empty value (or only blanks) reads as "", not as the default.
std::string readString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue);

// The keys of section in the order of the file, each once (in its first spelling), empty keys left
// out. Empty when the file or the section is missing.
std::vector<std::string> keyNames(const std::filesystem::path& file, std::string_view section);

// Writes value under section and key: replaces the value of the key in place, or adds the key after
// the last key line of its section, or adds the section at the end of the file; creates the file when
// missing. A write that changes nothing leaves the file untouched. Throws WriteError when the file
// cannot be written; the old file then stays as it was.
void writeString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value);

class WriteError : public std::runtime_error {
  public:
    // what(): "Kann nicht nach <file> schreiben", with the path as the caller gave it.
    explicit WriteError(const std::filesystem::path& file);
};

} // namespace quendal::profile

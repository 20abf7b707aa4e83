#pragma once

// The text of a profile file: how its lines split into sections and keys, how a value reads, and how a
// write changes the text. No file access here (see profile_cache.h and profile_file.h).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quendal::profile::detail {

// One line of the file's bytes: its text and its line end (CR LF, LF, CR, or none at the end).
struct LineSpan {
    std::size_t begin = 0;
    std::size_t length = 0;    // without the line end
    std::size_t endLength = 0; // 0, 1 or 2
    std::size_t end() const { return begin + length + endLength; }
};

struct KeyLine {
    std::string name; // as spelt in the file, decoded to UTF-8, without surrounding blanks
    LineSpan line;
};

struct Section {
    LineSpan header;
    // The last line of the section that holds "=" (lines with an empty key included); none when the
    // section has no such line.
    std::optional<LineSpan> lastKeyLine;
    std::vector<KeyLine> keys;                          // each folded name once, at its first line
    std::unordered_map<std::string, std::size_t> index; // folded name -> position in keys
};

// A parsed file. Only the first copy of a section is kept: later copies are never read or written.
struct Document {
    std::string content;
    std::vector<Section> sections;
    std::unordered_map<std::string, std::size_t> index; // folded name -> position in sections

    // The first section or key of that name; name as the caller gives it (normalizeName applies).
    const Section* findSection(std::string_view name) const;
    const KeyLine* findKey(const Section& section, std::string_view name) const;

  private:
    // The last section looked up, by the caller's name: a phone book is read key by key.
    mutable std::string lastSectionName_;
    mutable std::size_t lastSection_ = static_cast<std::size_t>(-1); // position in sections; none
};

Document parse(std::string content);

// A section or key name as a caller gives it: CR, LF and NUL become blanks, surrounding blanks go.
std::string normalizeName(std::string_view name);
// A value to be written: CR, LF and NUL become blanks.
std::string sanitizeValue(std::string_view value);

// The value of a key line as read: without surrounding blanks and enclosing quotes, at most
// kMaxTextLength characters.
std::string readValue(const Document& document, const KeyLine& key);

// The text of the file after writing value under section and key (all three as normalizeName and
// sanitizeValue give them); none when the write changes nothing.
std::optional<std::string> applyWrite(const Document& document, std::string_view section,
                                      std::string_view key, std::string_view value);

} // namespace quendal::profile::detail

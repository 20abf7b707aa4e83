// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The text of a profile file: how its lines split into sections and keys and how a value reads. No file
// access here (see profile_cache.h and profile_file.h); how a write changes the text is profile_edit.h.

#include "store/profile_name_index.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::profile::detail {

// One line of the file's bytes: its text and its line end (CR LF, LF, CR, or none at the end).
struct LineSpan {
    std::size_t begin = 0;
    std::size_t length = 0;    // without the line end
    std::size_t endLength = 0; // 0, 1 or 2
    std::size_t end() const { return begin + length + endLength; }
};

// The lines of a text one after the other. The next CR and the next LF are found with memchr and
// remembered until a line passes them, so that each byte is looked at about once.
class LineScanner {
  public:
    explicit LineScanner(std::string_view content);

    // The line that starts at pos (the end of the line before it).
    LineSpan lineAt(std::size_t pos);

  private:
    std::size_t find(char c, std::size_t from) const;

    std::string_view content_;
    std::size_t nextCarriageReturn_;
    std::size_t nextLineFeed_;
};

struct KeyLine {
    LineSpan line; // its name is the text before the first "=" (Document::keyName)
};

struct Section {
    LineSpan header;
    // The last line of the section that holds "=" (lines with an empty key included); none when the
    // section has no such line.
    std::optional<LineSpan> lastKeyLine;
    std::vector<KeyLine> keys; // each folded name once, at its first line
    NameIndex index;           // folded name -> position in keys
};

// A parsed file. Only the first copy of a section is kept: later copies are never read or written.
struct Document {
    std::string content;
    std::vector<Section> sections;
    NameIndex index; // folded name -> position in sections
    // The line end that written lines get: the first one of the file, CR LF when it has none.
    std::string_view lineEnd = "\r\n";

    // The first section or key of that name; name as the caller gives it (normalizeName applies).
    const Section* findSection(std::string_view name) const;
    const KeyLine* findKey(const Section& section, std::string_view name) const;
    // The same by the folded name (lookupName).
    const KeyLine* findFoldedKey(const Section& section, std::string_view folded) const;

    // The name of a key as spelt in the file, decoded to UTF-8, without surrounding blanks; in storage
    // when the line had to be decoded.
    std::string_view keyName(const KeyLine& key, std::string& storage) const;
    std::string_view sectionName(const Section& section, std::string& storage) const;

  private:
    // The last section looked up, by the caller's name: a phone book is read key by key.
    mutable std::string lastSectionName_;
    mutable std::size_t lastSection_ = static_cast<std::size_t>(-1); // position in sections; none
};

Document parse(std::string content);

// Adds a key line of one of the document's sections to the section's keys under its folded name, as
// parse does, unless the section holds a key of that name already (the first one wins). storage is room
// for a name met before.
void addKeyLine(const Document& document, Section& section, std::string_view folded, const LineSpan& line,
                std::string& storage);

// A section or key name as a caller gives it: CR, LF and NUL become blanks, surrounding blanks go.
std::string normalizeName(std::string_view name);
// A value to be written: CR, LF and NUL become blanks.
std::string sanitizeValue(std::string_view value);
// The folded form of a caller's name, as the indexes hold names.
std::string lookupName(std::string_view name);

// What a line is, by its text as lineText gives it.
enum class LineKind { Blank, SectionHeader, Comment, KeyValue, Other };
LineKind kindOf(std::string_view text);

// The text of a line as it reads: decoded to UTF-8 (Windows-1252 when it is no UTF-8; storage holds
// the decoded text then), without a byte order mark at the file's start, and without blanks and
// Ctrl-Z (the end-of-file mark of DOS editors) at either end.
std::string_view lineText(std::string_view content, const LineSpan& span, std::string& storage);
// The same for a line that a write is about to put into the file.
std::string_view lineText(std::string_view line, std::string& storage);
// Without blanks and Ctrl-Z (the end-of-file mark of DOS editors) at either end, as lineText gives a line.
// A loop rather than find_first_not_of, which calls memchr for each character it passes (the padding of
// every log line).
inline std::string_view trimLineEdges(std::string_view text) {
    const auto isEdge = [](char c) {
        return c == ' ' || c == '\t' || c == '\x1A';
    };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isEdge(text[first])) {
        ++first;
    }
    while (last > first && isEdge(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}
// The key of a key line: the text before its first "=", without surrounding blanks.
std::string_view keyNameOf(std::string_view text);
// The name of a section line: the text between "[" and the first "]" (or the line's end), without
// surrounding blanks.
std::string_view sectionNameOf(std::string_view text);
// The value of a key line before unquoting: the text after its first "=" up to its first NUL, without
// surrounding blanks.
std::string_view rawValueOf(std::string_view text);

// A value without the quotes (" or ') that enclose it, when it has them.
std::string_view unquote(std::string_view value);
// The value of a key line as read: without surrounding blanks and enclosing quotes, at most
// kMaxTextLength characters.
std::string readValue(const Document& document, const KeyLine& key);

bool endsWithLineEnd(std::string_view text);
// Whether the last line of a text that ends in a line end is blank.
bool endsWithBlankLine(std::string_view text);

} // namespace quendal::profile::detail

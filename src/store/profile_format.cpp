// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/profile_format.h"

#include "base/text.h"

#include <algorithm>
#include <cstring>

namespace quendal::profile::detail {
namespace {

// Turns the bytes of a profile file into a Document and answers lookups on it. parse walks the
// content with LineScanner, decodes a line with lineText, sorts it with kindOf and files its name
// in a NameIndex under the folded form. Sections and keys hold byte spans into Document::content,
// not text, so names and values are decoded again when they are compared or read, and the spans
// are void once the content changes before them. Views that come back point into the content or
// into the caller's storage, so they last until that storage is used again.
bool isAscii(std::string_view text) {
    unsigned char seen = 0;
    for (const char c : text) {
        // The top bit stays set once a byte of 0x80 or more has passed, so one test after the loop
        // covers the whole text.
        seen |= static_cast<unsigned char>(c);
    }
    return seen < 0x80;
}

// foldCase into a buffer that keeps its room: an ASCII name, as most are, costs no allocation.
void foldInto(std::string& folded, std::string_view name) {
    // Both branches have to fold ASCII alike: parse files names through here, while lookups and
    // the match callbacks use foldCase, and a difference would make a key impossible to find.
    if (!isAscii(name)) {
        folded = foldCase(name);
        return;
    }
    folded.assign(name);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c + ('a' - 'A'));
        }
    }
}

// The result is a literal and no view into content, so Document::lineEnd stays valid when the
// content is moved or changed.
std::string_view lineEndOf(std::string_view content, const LineSpan& span) {
    const std::string_view end = content.substr(span.begin + span.length, span.endLength);
    if (end == "\n") {
        return "\n";
    }
    return end == "\r" ? "\r" : "\r\n";
}

bool isLineBreak(char c) {
    return c == '\r' || c == '\n' || c == '\0';
}

std::string replaceLineBreaks(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (isLineBreak(c)) {
            c = ' ';
        }
    }
    return out;
}

bool hasLineBreak(std::string_view text) {
    for (const char c : text) {
        if (isLineBreak(c)) {
            return true;
        }
    }
    return false;
}

} // namespace

LineScanner::LineScanner(std::string_view content)
    : content_(content), nextCarriageReturn_(find('\r', 0)), nextLineFeed_(find('\n', 0)) {}

// Positions must not go backwards from call to call: a remembered CR or LF is searched anew only
// when it lies before pos, so an earlier pos would run past line ends in between.
LineSpan LineScanner::lineAt(std::size_t pos) {
    if (nextCarriageReturn_ < pos) {
        nextCarriageReturn_ = find('\r', pos);
    }
    if (nextLineFeed_ < pos) {
        nextLineFeed_ = find('\n', pos);
    }
    // For "a\r\nb", pos 0 finds CR at 1 and LF at 2: length 1, endLength 2, next line at 3. There
    // both are behind, both searches give 4 (the size), and the last line has length 1 and
    // endLength 0.
    const std::size_t stop = std::min(nextCarriageReturn_, nextLineFeed_);
    LineSpan span;
    span.begin = pos;
    span.length = stop - pos;
    if (stop < content_.size()) {
        span.endLength =
            content_[stop] == '\r' && stop + 1 < content_.size() && content_[stop + 1] == '\n' ? 2 : 1;
    }
    return span;
}

// "Not found" is the content's size, so that lineAt can take the smaller of two results and use it
// as the end of the last line.
std::size_t LineScanner::find(char c, std::size_t from) const {
    if (from >= content_.size()) {
        return content_.size();
    }
    const void* found = std::memchr(content_.data() + from, c, content_.size() - from);
    return found == nullptr ? content_.size()
                            : static_cast<std::size_t>(static_cast<const char*>(found) - content_.data());
}

const Section* Document::findSection(std::string_view name) const {
    // The position is tested first: before any successful lookup it is out of range, while the
    // remembered name is empty and would equal an empty name. The name is compared as the caller
    // spelt it, so another spelling takes the full lookup.
    if (lastSection_ < sections.size() && name == lastSectionName_) {
        return &sections[lastSection_];
    }
    const std::string folded = lookupName(name);
    std::string storage;
    const auto found = index.find(
        folded, [&](std::size_t i) { return foldCase(sectionName(sections[i], storage)) == folded; });
    if (!found) {
        return nullptr;
    }
    // Stored for hits alone. This changes the document in a const method, so lookups from several
    // threads need a lock around them.
    lastSectionName_ = name;
    lastSection_ = *found;
    return &sections[lastSection_];
}

const KeyLine* Document::findKey(const Section& section, std::string_view name) const {
    return findFoldedKey(section, lookupName(name));
}

const KeyLine* Document::findFoldedKey(const Section& section, std::string_view folded) const {
    std::string storage;
    const auto found = section.index.find(
        folded, [&](std::size_t i) { return foldCase(keyName(section.keys[i], storage)) == folded; });
    return found ? &section.keys[*found] : nullptr;
}

std::string_view Document::keyName(const KeyLine& key, std::string& storage) const {
    return keyNameOf(lineText(content, key.line, storage));
}

std::string_view Document::sectionName(const Section& section, std::string& storage) const {
    return sectionNameOf(lineText(content, section.header, storage));
}

Document parse(std::string content) {
    Document document;
    document.content = std::move(content);
    // Taken after the move, so that it views the document's own bytes.
    const std::string_view all = document.content;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t current = kNone; // the section whose keys are being read; none outside one
    std::string storage;
    std::string other; // a name met before, when a hash matches
    std::string folded;
    LineScanner lines(all);
    for (std::size_t pos = 0; pos < all.size();) {
        const LineSpan span = lines.lineAt(pos);
        if (pos == 0 && span.endLength != 0) {
            document.lineEnd = lineEndOf(all, span);
        }
        // This moves on for any line: one without text still has a line end of at least one byte,
        // so the loop ends.
        pos = span.end();
        const std::string_view text = lineText(all, span, storage);
        switch (kindOf(text)) {
        case LineKind::SectionHeader: {
            foldInto(folded, sectionNameOf(text));
            const std::size_t position = document.sections.size();
            // The new position is the one emplace_back fills next. The callback sees positions
            // already in the index, so it does not reach past the end of sections.
            const bool added = document.index.insert(folded, position, [&](std::size_t i) {
                return foldCase(document.sectionName(document.sections[i], other)) == folded;
            });
            if (added) {
                document.sections.emplace_back().header = span;
                current = position;
            } else {
                // With "[A]", "x=1", "[a]", "y=2", the key y is dropped, and so is what follows
                // until a header with a new name.
                current = kNone; // a later copy of a section: never read or written
            }
            break;
        }
        case LineKind::KeyValue: {
            if (current == kNone) {
                break;
            }
            Section& section = document.sections[current];
            // Set before the checks on the name, so a line such as "=x" or a repeated key also
            // moves the end of the section's keys.
            section.lastKeyLine = span;
            const std::string_view name = keyNameOf(text);
            if (name.empty()) {
                break;
            }
            foldInto(folded, name);
            addKeyLine(document, section, folded, span, other);
            break;
        }
        case LineKind::Blank:
        case LineKind::Comment:
        case LineKind::Other:
            break;
        }
    }
    return document;
}

void addKeyLine(const Document& document, Section& section, std::string_view folded, const LineSpan& line,
                std::string& storage) {
    // The index gets the position that push_back then fills. Keys must be added in this pairing,
    // or the positions in the index would name other keys.
    if (section.index.insert(folded, section.keys.size(), [&](std::size_t i) {
            return foldCase(document.keyName(section.keys[i], storage)) == folded;
        })) {
        section.keys.push_back({line});
    }
}

// Breaks are replaced before trimming, so one at the edge goes too: "\nName" becomes " Name", then
// "Name".
std::string normalizeName(std::string_view name) {
    return std::string(trimBlanks(replaceLineBreaks(name)));
}

std::string sanitizeValue(std::string_view value) {
    return replaceLineBreaks(value);
}

// Both branches give the same result; the first makes the extra copy that a name without line
// breaks does not need.
std::string lookupName(std::string_view name) {
    return hasLineBreak(name) ? foldCase(trimBlanks(replaceLineBreaks(name))) : foldCase(trimBlanks(name));
}

// Expects text already trimmed, since the first character decides before "=" is looked for: "[a=b"
// is a header and ";a=b" a comment, not keys.
LineKind kindOf(std::string_view text) {
    if (text.empty()) {
        return LineKind::Blank;
    }
    if (text.front() == '[') {
        return LineKind::SectionHeader;
    }
    if (text.front() == ';') {
        return LineKind::Comment;
    }
    return text.find('=') == std::string_view::npos ? LineKind::Other : LineKind::KeyValue;
}

std::string_view lineText(std::string_view content, const LineSpan& span, std::string& storage) {
    const std::string_view bytes = content.substr(span.begin, span.length);
    // The mark goes before decoding and trimming, otherwise a first line "[A]" would not begin
    // with "[" and its section would be lost. The span still counts the mark's bytes.
    return lineText(span.begin == 0 ? withoutByteOrderMark(bytes) : bytes, storage);
}

// The encoding is decided line by line, so one Windows-1252 line leaves the UTF-8 lines around it
// as they are.
std::string_view lineText(std::string_view line, std::string& storage) {
    if (isValidUtf8(line)) {
        return trimLineEdges(line); // (no copy of a line that needs no change)
    }
    storage.clear();
    appendWindows1252AsUtf8(storage, line);
    return trimLineEdges(storage);
}

std::string_view unquote(std::string_view value) {
    // The size check keeps a lone quote, which is its own first and last character, from matching.
    // One pair is removed at most, and "a' with unlike quotes stays whole.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string_view keyNameOf(std::string_view text) {
    return trimBlanks(text.substr(0, text.find('=')));
}

// The text must not be empty, as substr(1) would throw; kindOf ensures that for a header. "[ A ]
// x" gives "A".
std::string_view sectionNameOf(std::string_view text) {
    const std::string_view rest = text.substr(1);
    return trimBlanks(rest.substr(0, rest.find(']')));
}

std::string_view rawValueOf(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return {};
    }
    // Later "=" belong to the value: "a=b=c" gives "b=c".
    const std::string_view value = text.substr(equals + 1);
    return trimBlanks(value.substr(0, value.find('\0')));
}

std::string readValue(const Document& document, const KeyLine& key) {
    std::string storage;
    const std::string_view text = lineText(document.content, key.line, storage);
    // Quotes are removed before the length is limited, so they do not count towards it and a long
    // value does not lose its closing quote first.
    return leftCharacters(unquote(rawValueOf(text)), kMaxTextLength);
}

bool endsWithLineEnd(std::string_view text) {
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// The text must end in a line end, as endsWithLineEnd tells; an empty one has nothing to remove.
// "a\r\n\r\n" loses its last CR LF, nothing follows the break before it, and the result is true;
// "a\n" leaves "a" and gives false.
bool endsWithBlankLine(std::string_view text) {
    text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
    const std::size_t start = text.find_last_of("\r\n");
    std::string storage;
    return lineText(start == std::string_view::npos ? text : text.substr(start + 1), storage).empty();
}

} // namespace quendal::profile::detail

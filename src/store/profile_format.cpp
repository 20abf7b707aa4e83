#include "store/profile_format.h"

#include "base/text.h"

namespace quendal::profile::detail {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The line that starts at pos.
LineSpan lineAt(std::string_view content, std::size_t pos) {
    LineSpan span;
    span.begin = pos;
    std::size_t stop = pos;
    while (stop < content.size() && content[stop] != '\r' && content[stop] != '\n') {
        ++stop; // (find_first_of searches the two line-end bytes once per byte of the file: slower)
    }
    if (stop == content.size()) {
        span.length = content.size() - pos;
        return span;
    }
    span.length = stop - pos;
    span.endLength = content[stop] == '\r' && stop + 1 < content.size() && content[stop + 1] == '\n' ? 2 : 1;
    return span;
}

// The bytes of a line without its line end (and without a UTF-8 byte order mark at the file's start).
std::string_view lineBytes(std::string_view content, const LineSpan& span) {
    std::string_view bytes = content.substr(span.begin, span.length);
    if (span.begin == 0 && bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    return bytes;
}

// The text of a line in UTF-8: the bytes themselves when they are UTF-8, else their Windows-1252
// reading (as decodeExternalText, without copying a line that needs no change).
std::string_view lineText(std::string_view bytes, std::string& storage) {
    if (isValidUtf8(bytes)) {
        return bytes;
    }
    storage = windows1252ToUtf8(bytes);
    return storage;
}

// The text after the first "=" of a key line, without surrounding blanks.
std::string_view rawValue(std::string_view text) {
    const std::size_t equals = text.find('=');
    return equals == std::string_view::npos ? std::string_view() : trimBlanks(text.substr(equals + 1));
}

std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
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

bool endsWithLineEnd(std::string_view text) {
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

// Whether the last line of a text that ends in a line end holds nothing but blanks.
bool endsWithBlankLine(std::string_view text) {
    if (text.ends_with(kLineEnd)) {
        text.remove_suffix(2);
    } else {
        text.remove_suffix(1);
    }
    const std::size_t start = text.find_last_of(kLineEnd);
    return trimBlanks(start == std::string_view::npos ? text : text.substr(start + 1)).empty();
}

bool hasLineBreak(std::string_view text) {
    for (const char c : text) {
        if (isLineBreak(c)) {
            return true;
        }
    }
    return false;
}

// The folded form of a caller's name, as the indexes hold names.
std::string lookupName(std::string_view name) {
    return hasLineBreak(name) ? foldCase(trimBlanks(replaceLineBreaks(name))) : foldCase(trimBlanks(name));
}

std::string keyLine(std::string_view key, std::string_view value) {
    std::string line;
    line.reserve(key.size() + value.size() + 3);
    line.append(key).append("=").append(value).append(kLineEnd);
    return line;
}

} // namespace

const Section* Document::findSection(std::string_view name) const {
    if (lastSection_ < sections.size() && name == lastSectionName_) {
        return &sections[lastSection_];
    }
    const auto it = index.find(lookupName(name));
    if (it == index.end()) {
        return nullptr;
    }
    lastSectionName_ = name;
    lastSection_ = it->second;
    return &sections[lastSection_];
}

const KeyLine* Document::findKey(const Section& section, std::string_view name) const {
    const auto it = section.index.find(lookupName(name));
    return it == section.index.end() ? nullptr : &section.keys[it->second];
}

Document parse(std::string content) {
    Document document;
    document.content = std::move(content);
    const std::string_view all = document.content;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t current = kNone; // the section whose keys are being read; none outside one
    std::string storage;
    for (std::size_t pos = 0; pos < all.size();) {
        const LineSpan span = lineAt(all, pos);
        pos = span.end();
        const std::string_view text = lineText(lineBytes(all, span), storage);
        const std::string_view start = trimLeadingBlanks(text);
        if (start.empty()) {
            continue;
        }
        if (start.front() == '[') {
            const std::string_view rest = start.substr(1);
            const std::string_view name = trimBlanks(rest.substr(0, rest.find(']')));
            const auto [it, added] = document.index.try_emplace(foldCase(name), document.sections.size());
            if (added) {
                document.sections.emplace_back().header = span;
                current = it->second;
            } else {
                current = kNone; // a later copy of a section: never read or written
            }
            continue;
        }
        if (start.front() == ';' || current == kNone) {
            continue;
        }
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        Section& section = document.sections[current];
        section.lastKeyLine = span;
        const std::string_view name = trimBlanks(text.substr(0, equals));
        if (name.empty()) {
            continue;
        }
        if (section.index.try_emplace(foldCase(name), section.keys.size()).second) {
            section.keys.push_back({std::string(name), span});
        }
    }
    return document;
}

std::string normalizeName(std::string_view name) {
    return std::string(trimBlanks(replaceLineBreaks(name)));
}

std::string sanitizeValue(std::string_view value) {
    return replaceLineBreaks(value);
}

std::string readValue(const Document& document, const KeyLine& key) {
    std::string storage;
    const std::string_view text = lineText(lineBytes(document.content, key.line), storage);
    return leftCharacters(unquote(rawValue(text)), kMaxTextLength);
}

std::optional<std::string> applyWrite(const Document& document, std::string_view section,
                                      std::string_view key, std::string_view value) {
    const std::string_view content = document.content;
    const Section* found = document.findSection(section);
    const KeyLine* line = found != nullptr ? document.findKey(*found, key) : nullptr;
    if (line != nullptr) {
        std::string storage;
        if (rawValue(lineText(lineBytes(content, line->line), storage)) == trimBlanks(value)) {
            return std::nullopt;
        }
    }

    std::string out;
    out.reserve(content.size() + section.size() + key.size() + value.size() + 8);
    if (found == nullptr) {
        out.append(content);
        if (!out.empty()) {
            if (!endsWithLineEnd(out)) {
                out.append(kLineEnd);
            }
            if (!endsWithBlankLine(out)) {
                out.append(kLineEnd); // a blank line before the new section
            }
        }
        out.append("[").append(section).append("]").append(kLineEnd).append(keyLine(key, value));
        return out;
    }

    if (line != nullptr) {
        out.append(content.substr(0, line->line.begin));
        out.append(keyLine(line->name, value));
        out.append(content.substr(line->line.end()));
        return out;
    }

    const LineSpan after = found->lastKeyLine.value_or(found->header);
    out.append(content.substr(0, after.end()));
    if (after.endLength == 0) {
        out.append(kLineEnd); // the last line of the file had no line end
    }
    out.append(keyLine(key, value));
    out.append(content.substr(after.end()));
    return out;
}

} // namespace quendal::profile::detail

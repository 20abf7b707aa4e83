// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/profile_edit.h"

#include "base/text.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace quendal::profile::detail {
namespace {

// A key line that the writes add, without its line end.
struct AddedLine {
    std::string name; // the key as a read of the line finds it
    std::string text;
};

// The lines the writes add to one section, in their order.
struct AddedLines {
    std::vector<AddedLine> lines;
    std::unordered_map<std::string, std::size_t> index; // folded name -> position in lines
};

struct NewSection {
    std::string name;
    AddedLines keys;
};

// The value that a key line with this text reads as, before unquoting.
std::string_view rawValueOfLine(std::string_view line, std::string& storage) {
    return rawValueOf(lineText(line, storage));
}

bool sameValue(std::string_view currentRawValue, std::string_view key, std::string_view value) {
    std::string storage;
    return currentRawValue == rawValueOfLine(keyLineText(key, value), storage);
}

// The changes that a run of writes makes to a document, kept apart from its text until the end, so
// that a run costs one pass over the text however many writes it holds.
class EditPlan {
  public:
    explicit EditPlan(const Document& document) : document_(document) {}

    void apply(const Assignment& write) {
        const Section* section = document_.findSection(write.section);
        if (section == nullptr) {
            addToNewSection(write);
            return;
        }
        if (const KeyLine* key = document_.findKey(*section, write.key)) {
            replaceKeyLine(*key, write.value);
            return;
        }
        const auto position = static_cast<std::size_t>(section - document_.sections.data());
        addKey(added_[position], section, write);
    }

    bool empty() const { return replaced_.empty() && added_.empty() && newSections_.empty(); }

    // Bytes begin..end of the old text replaced by text (an insertion when begin == end). An insertion
    // of added lines names their section and the line end it puts first (when the line it follows had
    // none).
    static constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);
    struct Edit {
        std::size_t begin;
        std::size_t end;
        std::string text;
        std::size_t addedTo = kNoSection;
        std::size_t leadingLineEnd = 0;

        // How far the edit moves the lines after it.
        std::ptrdiff_t shift() const {
            return static_cast<std::ptrdiff_t>(text.size()) - static_cast<std::ptrdiff_t>(end - begin);
        }
    };

    // The edits of the file's text, in the order of their place in it.
    std::vector<Edit> editsInOrder() const {
        const std::string_view lineEnd = document_.lineEnd;
        std::vector<Edit> edits;
        edits.reserve(replaced_.size() + added_.size());
        for (const auto& [begin, replacement] : replaced_) {
            edits.push_back({begin, replacement.line.end(), replacement.text + std::string(lineEnd)});
        }
        for (const auto& [position, keys] : added_) {
            const Section& section = document_.sections[position];
            const LineSpan after = section.lastKeyLine.value_or(section.header);
            Edit edit{after.end(), after.end(), {}, position};
            if (after.endLength == 0 && !replaced_.contains(after.begin)) {
                edit.text.append(lineEnd); // the last line of the file had no line end
                edit.leadingLineEnd = lineEnd.size();
            }
            appendLines(edit.text, keys);
            edits.push_back(std::move(edit));
        }
        // (No two edits start at the same byte: a section's keys are added after its last key line,
        // and the line that follows that one is no key line.)
        std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.begin < b.begin; });
        return edits;
    }

    std::string text() const { return textOf(editsInOrder()); }

    // The text after the edits (editsInOrder) and the new sections.
    std::string textOf(const std::vector<Edit>& edits) const {
        const std::string_view content = document_.content;
        const std::string_view lineEnd = document_.lineEnd;
        std::size_t size = content.size();
        for (const Edit& edit : edits) {
            size += edit.text.size();
        }
        std::string out;
        out.reserve(size + 64);
        std::size_t copied = 0;
        for (const Edit& edit : edits) {
            out.append(content.substr(copied, edit.begin - copied));
            out.append(edit.text);
            copied = edit.end;
        }
        out.append(content.substr(copied));
        for (const NewSection& section : newSections_) {
            if (!out.empty()) {
                if (!endsWithLineEnd(out)) {
                    out.append(lineEnd);
                }
                if (!endsWithBlankLine(out)) {
                    out.append(lineEnd); // a blank line before the new section
                }
            }
            out.append("[").append(section.name).append("]").append(lineEnd);
            appendLines(out, section.keys);
        }
        return out;
    }

    // Whether the plan only replaces key lines and adds key lines to the file's sections.
    bool movesLinesOnly() const { return newSections_.empty(); }

    // The document of `text`, which textOf(edits) made, for a plan that moves lines only.
    Document documentAfter(std::string text, const std::vector<Edit>& edits) const {
        Document next;
        next.content = std::move(text);
        next.lineEnd = document_.lineEnd;
        next.index = document_.index;
        next.sections = document_.sections;
        for (Section& section : next.sections) {
            section.header = moved(section.header, edits);
            if (section.lastKeyLine) {
                section.lastKeyLine = moved(*section.lastKeyLine, edits);
            }
            for (KeyLine& key : section.keys) {
                key.line = moved(key.line, edits);
            }
        }
        std::ptrdiff_t shift = 0;
        for (const Edit& edit : edits) {
            if (edit.addedTo != kNoSection) {
                indexAddedLines(next, edit, edit.begin + static_cast<std::size_t>(shift));
            }
            shift += edit.shift();
        }
        return next;
    }

  private:
    void replaceKeyLine(const KeyLine& key, std::string_view value) {
        const auto replaced = replaced_.find(key.line.begin);
        std::string storage;
        const std::string_view current = replaced != replaced_.end()
                                             ? rawValueOfLine(replaced->second.text, storage)
                                             : rawValueOf(lineText(document_.content, key.line, storage));
        std::string nameStorage;
        const std::string_view name = document_.keyName(key, nameStorage);
        if (sameValue(current, name, value)) {
            return;
        }
        replaced_[key.line.begin] = {key.line, keyLineText(name, value)};
    }

    void addToNewSection(const Assignment& write) {
        const auto [it, added] = newIndex_.try_emplace(lookupName(write.section), newSections_.size());
        if (added) {
            newSections_.push_back({write.section, {}});
        }
        addKey(newSections_[it->second].keys, nullptr, write);
    }

    // A key that the file's section (none for a new section) does not hold: added after the section's
    // last key line, or replaced when an earlier write of the run added it.
    void addKey(AddedLines& keys, const Section* fileSection, const Assignment& write) const {
        const auto found = keys.index.find(lookupName(write.key));
        if (found != keys.index.end()) {
            AddedLine& line = keys.lines[found->second];
            std::string storage;
            if (!sameValue(rawValueOfLine(line.text, storage), line.name, write.value)) {
                line.text = keyLineText(line.name, write.value);
            }
            return;
        }
        AddedLine line{"", keyLineText(write.key, write.value)};
        std::string storage;
        line.name = keyNameOf(lineText(line.text, storage));
        if (!line.name.empty()) {
            std::string folded = foldCase(line.name);
            if (fileSection == nullptr || document_.findFoldedKey(*fileSection, folded) == nullptr) {
                keys.index.try_emplace(std::move(folded), keys.lines.size());
            }
        }
        keys.lines.push_back(std::move(line));
    }

    void appendLines(std::string& out, const AddedLines& keys) const {
        for (const AddedLine& line : keys.lines) {
            out.append(line.text).append(document_.lineEnd);
        }
    }

    // Where a line of the old text stands in the new one, and how long it is there.
    LineSpan moved(LineSpan span, const std::vector<Edit>& edits) const {
        const std::size_t oldBegin = span.begin;
        std::ptrdiff_t shift = 0;
        for (const Edit& edit : edits) {
            if (edit.end > oldBegin) {
                break;
            }
            shift += edit.shift();
        }
        span.begin = oldBegin + static_cast<std::size_t>(shift);
        if (const auto replaced = replaced_.find(oldBegin); replaced != replaced_.end()) {
            span.length = replaced->second.text.size();
            span.endLength = document_.lineEnd.size();
        } else if (span.endLength == 0) {
            // The last line of the file gets the line end that lines added after it begin with.
            for (const Edit& edit : edits) {
                if (edit.begin == oldBegin + span.length && edit.leadingLineEnd != 0) {
                    span.endLength = edit.leadingLineEnd;
                }
            }
        }
        return span;
    }

    // The lines an insertion added, at `begin` of the new text, as parse reads them: each is a key line
    // (the last of its section now), and a name the section does not hold yet is indexed.
    void indexAddedLines(Document& next, const Edit& edit, std::size_t begin) const {
        Section& section = next.sections[edit.addedTo];
        std::size_t position = begin + edit.leadingLineEnd;
        std::string other;
        for (const AddedLine& line : added_.at(edit.addedTo).lines) {
            const LineSpan span{position, line.text.size(), document_.lineEnd.size()};
            position = span.end();
            section.lastKeyLine = span;
            if (line.name.empty()) {
                continue;
            }
            addKeyLine(next, section, foldCase(line.name), span, other);
        }
    }

    struct Replacement {
        LineSpan line;
        std::string text; // without the line end
    };

    const Document& document_;
    std::unordered_map<std::size_t, Replacement> replaced_; // key line's begin -> its new text
    std::unordered_map<std::size_t, AddedLines> added_;     // position in sections -> lines added
    std::vector<NewSection> newSections_;
    std::unordered_map<std::string, std::size_t> newIndex_; // folded name -> position in newSections_
};

} // namespace

std::string keyLineText(std::string_view key, std::string_view value) {
    std::string line;
    line.reserve(key.size() + value.size() + 1);
    line.append(key).append("=").append(value);
    return line;
}

bool readsAsWritten(const Assignment& write) {
    if (write.section.find(']') != std::string::npos || !isValidUtf8(write.section) ||
        !isValidUtf8(write.key) || !isValidUtf8(write.value)) {
        return false;
    }
    std::string storage;
    return kindOf(lineText(keyLineText(write.key, write.value), storage)) == LineKind::KeyValue;
}

std::optional<WrittenText> applyWrites(const Document& document, std::span<const Assignment> writes) {
    const Document* current = &document;
    Document reparsed;
    std::optional<EditPlan> plan(std::in_place, *current);
    for (const Assignment& write : writes) {
        plan->apply(write);
        if (!readsAsWritten(write)) {
            // Later writes may find the line only as a read of the new text sees it.
            Document next = parse(plan->text());
            plan.reset();
            reparsed = std::move(next);
            current = &reparsed;
            plan.emplace(*current);
        }
    }
    if (current == &document && plan->empty()) {
        return std::nullopt;
    }
    const std::vector<EditPlan::Edit> edits = plan->editsInOrder();
    std::string text = plan->textOf(edits);
    if (text == document.content) {
        return std::nullopt;
    }
    WrittenText written;
    if (plan->movesLinesOnly()) {
        written.document = plan->documentAfter(std::move(text), edits);
        written.indexed = true;
    } else {
        written.document.content = std::move(text);
    }
    return written;
}

} // namespace quendal::profile::detail

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How writes change the text of a profile file. No file access here.

#include "store/profile.h"
#include "store/profile_format.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quendal::profile::detail {

// The file after the writes: its text, and whether the document's sections and keys are made already.
struct WrittenText {
    // content is the new text; the rest is parse(content) when indexed, else empty.
    Document document;
    bool indexed = false;
};

// The text of the file after the writes, in their order (names as normalizeName and values as
// sanitizeValue give them): each replaces the value of its key in place, or adds the key after the
// last key line of its section, or adds the section at the end of the file, after a blank line; the
// lines it writes end in the document's line end. None when the text stays as it is.
//
// When the writes only replace key lines and add key lines to sections the file holds (a log's new
// line, a changed phone book entry), the new document is the old one with its lines moved by the
// edits before them and the added lines indexed: as parse of the new text would make it, at the cost
// of the edits and a copy of the index instead of a parse of the whole text.
std::optional<WrittenText> applyWrites(const Document& document, std::span<const Assignment> writes);

// The line that a write of value under key puts into the file, without its line end.
std::string keyLineText(std::string_view key, std::string_view value);

// Whether the lines that a write puts into the file read as its own section and key, so that later
// writes of the same batch can find them without parsing the text again: section names without "]",
// a key line that reads as one (not as a section or a comment), all of it UTF-8.
bool readsAsWritten(const Assignment& write);

} // namespace quendal::profile::detail

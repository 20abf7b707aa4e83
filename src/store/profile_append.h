// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Adding a key line at the end of a profile file whose writer adds its keys in an order it knows (the
// connection log gets a call's line when the call ends), without reading the file as a whole
// (profile::Store::appendString).
//
// writeString adds a key after the last key line of its section. When that section is the file's first,
// nothing but its lines follows it, its last key line is the file's last line and the key stands nowhere
// in it, that leaves the same bytes as appending the line to the file: one write and an fdatasync, where
// a replace writes the whole file and syncs it twice. Whether this holds is proved from the two ends of the
// file: its first line must be the section's, and the lines of its last 16 KiB must hold no other section
// line and not the key, and the writer's KeyOrder must tell from them that, the file being in the writer's
// order, no line before them can hold the key. Where the file's ends cannot prove it, the file is written
// as writeString writes it.
//
// What the proof takes on trust is the order of the lines before the last 16 KiB: a section line or the
// same key standing deeper in a file edited by hand is not seen, and the line is then added at the file's
// end.
//
// An append that a power cut interrupts may leave the beginning of its line without a line end. A last line
// without a line end is cut before the next line is added when it is the beginning of one of the lines the
// writer names as those it may have been appending, or holds a NUL (what a file system may leave for bytes
// it never wrote): it is not a line that anybody wrote whole. Any other last line without a line end is
// whole (an editor may end a file so) and stays.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace quendal::profile {

// What the writer of a file knows of the order of its lines, for appendString.
class KeyOrder {
  public:
    virtual ~KeyOrder() = default;
    // Told each line at the end of the file as it reads (UTF-8, without blanks at its ends), from the last
    // line back; false when the line shows that the file is not in the writer's order there.
    virtual bool lineBefore(std::string_view text) = 0;
    // After the lines: whether, the file being in the writer's order before them too, none of its earlier
    // lines can hold the key being written.
    virtual bool noneEarlier() const = 0;
};

// Whether the file's last lines, as they read, are `lines` (each without blanks at its ends), in their
// order. False when the file is missing, is no regular file or cannot be read.
bool endsWithLines(const std::filesystem::path& file, std::span<const std::string> lines);

// Cuts the file's last line when it has no line end and is the beginning of one of `lines` or holds a
// NUL, as an interrupted append leaves it. Throws WriteError when the file cannot be written; a file that
// is missing is left so.
void cutTornLastLine(const std::filesystem::path& file, std::span<const std::string> lines);

} // namespace quendal::profile

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The settings file's record of the log's lines being written. A call's end (and a reset of the totals)
// changes two files, the settings and the log: the settings file gets its new values together with the
// lines that the log is about to get, in one replace, and only then the log gets them. Should the program
// be killed between the two, the next start finds the record and completes the log from it, so that a call
// is in both files or in neither. The next write of the values replaces the record, the close's write of
// the settings clears it.
//
//     [PendingLog]
//     Line1="19.12.96 14:03 - 00:05:23 - Mailbox              <=DM    1,38"
//
// Each line stands in quotes, so that it reads back with the blanks at its ends.

#include "store/settings_file.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::store {

inline constexpr std::string_view kPendingLogSection = "PendingLog";
// The most lines one step writes: the reset's separator, summary and separator.
inline constexpr std::size_t kMaxPendingLogLines = 3;

// The lines the record holds, in their order; none when there is no record.
std::vector<std::string> readPendingLogLines(const SettingsFile& file);

// Puts `lines` (at most kMaxPendingLogLines) into the batch as the record, in place of the one the file
// holds; with no lines, the record is cleared. A file without a record gets no keys for one that is empty.
void writePendingLogLines(SettingsBatch& batch, const SettingsFile& file, std::span<const std::string> lines);

} // namespace quendal::store

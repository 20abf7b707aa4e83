// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/pending_log_lines.h"

namespace quendal::store {
namespace {

// Keys count from 1, so index 0 gives "Line1" and index 2 gives "Line3". Reading and writing both
// build their keys here, which keeps them in step.
std::string lineKey(std::size_t index) {
    return "Line" + std::to_string(index + 1);
}

} // namespace

std::vector<std::string> readPendingLogLines(const SettingsFile& file) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < kMaxPendingLogLines; ++i) {
        std::string line = file.readText(kPendingLogSection, lineKey(i), "");
        // A missing key and an empty value look alike here, so the first gap ends the record.
        if (line.empty()) {
            break;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void writePendingLogLines(SettingsBatch& batch, const SettingsFile& file,
                          std::span<const std::string> lines) {
    for (std::size_t i = 0; i < kMaxPendingLogLines; ++i) {
        if (i < lines.size()) {
            batch.writeText(kPendingLogSection, lineKey(i), "\"" + lines[i] + "\"");
        } else if (!file.readText(kPendingLogSection, lineKey(i), "").empty()) {
            // Keys left from a longer record are blanked: one line after a record of three clears
            // Line2 and Line3.
            batch.writeText(kPendingLogSection, lineKey(i), "");
        }
    }
}

} // namespace quendal::store

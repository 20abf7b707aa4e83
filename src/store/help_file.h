// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The help file quendal.HLP: an HTML page with one anchor per topic identifier.

#include "store/regular_file.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quendal::store {

// A help file larger than this is not read: it cannot be ours and would only hold up the help window.
inline constexpr std::size_t kMaxHelpFileSize = std::size_t{4} * 1024 * 1024;

struct HelpFile {
    using State = FileRead; // Read: text holds the page
    State state = State::Missing;
    std::string text; // UTF-8; a file that is not UTF-8 is taken as Windows-1252
};

// Reads the help file. Anything but a regular file is never opened, and the open does not block, so a
// FIFO or a device in its place never hangs the program.
HelpFile readHelpFile(const std::filesystem::path& file);

// The message the help window shows in place of a topic it cannot show.
std::string helpFileMissingText(const std::filesystem::path& file);
std::string helpFileUnreadableText(const std::filesystem::path& file);
std::string helpTopicMissingText(const std::filesystem::path& file, std::string_view topic);

} // namespace quendal::store

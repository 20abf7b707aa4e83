// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// quendal --report --show: the report's page in the user's runtime directory, opened in the desktop's
// browser.

#include <filesystem>
#include <string>

namespace quendal::qt {

// The page's file: in the runtime directory of the single instance, named like its lock from the program
// directory ("quendal-<16 hexadecimal digits>-auswertung.html"), so each program directory has one page
// that the next --show replaces. Empty when there is no private runtime directory.
std::filesystem::path reportPageFile(const std::filesystem::path& programDirectory);

// Writes the page there (mode 0600, in one replace) and starts xdg-open on it, without a shell. Returns 0
// once xdg-open runs, and 1 with a German message on standard error when the page cannot be written or
// xdg-open is missing or cannot be started.
int showReportPage(const std::string& page, const std::filesystem::path& programDirectory);

} // namespace quendal::qt

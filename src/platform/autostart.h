// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Starting with the desktop session: a copy of the program's desktop entry in the user's autostart
// directory ($XDG_CONFIG_HOME/autostart, ~/.config/autostart), which the desktop starts at every login.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::platform {

// The autostart entry's path below the user's configuration directory.
std::filesystem::path autostartEntryPath(const std::filesystem::path& configHome);

// The desktop entry `desktopEntry` with its Exec and TryExec lines set to start `command` (the program's
// full path and its arguments), quoted and escaped as desktop entries want it, and without its actions
// (the "Actions" key and the "Desktop Action" groups). Empty when an argument cannot stand in a desktop
// entry (it is not UTF-8).
std::string autostartEntry(std::string_view desktopEntry, const std::vector<std::string>& command);

// Writes the entry under `file` in one replace (a temporary file renamed over it), creating the
// directories that are missing with mode 0700. What went wrong, in German; empty when it is written.
std::string writeAutostartEntry(const std::filesystem::path& file, std::string_view entry);

// Removes the entry. What went wrong, in German; empty when it is gone (also when it was not there).
std::string removeAutostartEntry(const std::filesystem::path& file);

// quendal --autostart on|off: writes the autostart entry for `command` below `configHome`, or removes it.
// The text tells the user what was done, or (with `done` false) what went wrong, in German.
struct AutostartOutcome {
    bool done = false;
    std::string text;
};
AutostartOutcome switchAutostart(bool on, const std::filesystem::path& configHome,
                                 std::string_view desktopEntry, const std::vector<std::string>& command);

} // namespace quendal::platform

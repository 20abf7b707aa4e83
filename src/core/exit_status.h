// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The statuses the program ends with.

namespace quendal::core {

// Ended normally; after a termination signal the settings (and the line of a call it stopped) were
// written. Also --help, --version, --autostart and a second start that only pointed at the first.
inline constexpr int kExitOk = 0;
// Could not start: TARIF.DLL is missing or refused, there is no display, or the program directory cannot
// be made; with --autostart, the entry could not be written or removed; with --status, the running
// instance did not answer; with --report, the log is missing or cannot be read; with --tariff, TARIF.DLL
// is missing or refused.
inline constexpr int kExitCannotStart = 1;
// The command line is wrong: an unknown option, an option without its value, options that do not go
// together, a --home that is not a directory, or a date of --from, --to or --date that is no date.
inline constexpr int kExitBadCommandLine = 2;
// Something was not written when the program closed: the settings file, or the log line of the call the
// close stopped.
inline constexpr int kExitNotWritten = 3;
// quendal --status: no instance runs in the program directory (or it is still starting).
inline constexpr int kExitNotRunning = 3;

} // namespace quendal::core

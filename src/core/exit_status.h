#pragma once

// The statuses the program ends with.

namespace quendal::core {

// Ended normally; after a termination signal the settings were written. Also --help, --version,
// --autostart and a second start that only pointed at the first.
inline constexpr int kExitOk = 0;
// Could not start: TARIF.DLL is missing or refused, there is no display, or the program directory cannot
// be made; with --autostart, the entry could not be written or removed.
inline constexpr int kExitCannotStart = 1;
// The command line is wrong: an unknown option, or a --home that is not a directory.
inline constexpr int kExitBadCommandLine = 2;
// The settings file could not be written when the program closed.
inline constexpr int kExitSettingsNotWritten = 3;

} // namespace quendal::core

#pragma once

// The statuses the program ends with.

namespace quendal::core {

// Ended normally; after a termination signal the settings were written. Also --help, --version and a
// second start that only pointed at the first.
inline constexpr int kExitOk = 0;
// Could not start: TARIF.DLL is missing or refused, or there is no display.
inline constexpr int kExitCannotStart = 1;
// The command line is wrong: an unknown option, or a --home that is not a directory.
inline constexpr int kExitBadCommandLine = 2;
// The settings file could not be written when the program closed.
inline constexpr int kExitSettingsNotWritten = 3;

} // namespace quendal::core

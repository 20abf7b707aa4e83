// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The files of the program directory, named exactly so (names are case-sensitive here), and where the
// four default files come from in an installed program.

#include "platform/program_paths.h"
#include "store/settings_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quendal::store {

inline constexpr const char* kTariffLibraryName = "TARIF.DLL";
inline constexpr const char* kHolidayListName = "FEIERTAG.LST";

// The settings file and the log are always in programDirectory.
inline std::filesystem::path settingsPath(const platform::ProgramPaths& paths) {
    return paths.withExtension(".INI");
}
inline std::filesystem::path defaultLogPath(const platform::ProgramPaths& paths) {
    return paths.withExtension(".LOG");
}
// A file the settings name ("Options", "LogFile" or "WavFile"): a relative name is taken relative to
// programDirectory, whatever the working directory the program was started from, so that every start,
// `--report` and the monthly budget find the same file. Empty for an empty name.
std::filesystem::path namedInSettings(std::string_view name, const platform::ProgramPaths& paths);
// The log the settings name ("Options", "LogFile"), else the default log.
std::filesystem::path logPath(const SettingsFile& settings, const platform::ProgramPaths& paths);

// The four default files, where start-up found them.
inline std::filesystem::path defaultSoundPath(const platform::ProgramPaths& paths) {
    return paths.sound.empty() ? paths.withExtension(".WAV") : paths.sound;
}
// The unit sound the settings name ("Options", "WavFile"), else the default sound.
std::filesystem::path soundPath(const SettingsFile& settings, const platform::ProgramPaths& paths);
inline std::filesystem::path helpPath(const platform::ProgramPaths& paths) {
    return paths.help.empty() ? paths.withExtension(".HLP") : paths.help;
}
inline std::filesystem::path tariffLibraryPath(const platform::ProgramPaths& paths) {
    return paths.tariffLibrary.empty() ? paths.inDirectory(kTariffLibraryName) : paths.tariffLibrary;
}
inline std::filesystem::path holidayListPath(const platform::ProgramPaths& paths) {
    return paths.holidayList.empty() ? paths.inDirectory(kHolidayListName) : paths.holidayList;
}

// The program's paths, decided once at start-up. With --home, or when the executable lies in no
// installation (a build directory), that directory alone. Installed, programDirectory is
// `userDataHome`/quendal, and each default file is taken from there when the user put one there (anything
// under its name counts, so that a file of the user's that cannot be used is reported, not passed over),
// else from the installation: TARIF.DLL from its library directory, the others from its data directory.
platform::ProgramPaths programPathsAtStart(const std::filesystem::path& executable,
                                           const std::optional<std::filesystem::path>& home,
                                           const std::optional<platform::Installation>& installation,
                                           const std::filesystem::path& userDataHome);

// The lines `quendal --version` adds to the version: the program directory and where each of the four
// default files was found ("Programmverzeichnis", "Installation", or "fehlt").
std::string describeProgramFiles(const platform::ProgramPaths& paths);

} // namespace quendal::store

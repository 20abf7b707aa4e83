// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/program_files.h"

#include <system_error>
#include <utility>

namespace quendal::store {

// Decides which files the program uses. At start-up programPathsAtStart picks the program
// directory and, for an installed program, a path for each default file. Later logPath and
// soundPath let the settings name another file and fall back on those defaults, with relative
// names resolved against the program directory. describeProgramFiles reads the defaults through
// the same accessors as the rest, so its report shows the paths that are in use.
std::filesystem::path namedInSettings(std::string_view name, const platform::ProgramPaths& paths) {
    if (name.empty()) {
        return {};
    }
    const std::filesystem::path file(name);
    return file.is_absolute() ? file : paths.directory / file;
}

// A missing entry and an empty one both read as "" here, so either selects the default log.
std::filesystem::path logPath(const SettingsFile& settings, const platform::ProgramPaths& paths) {
    const std::string named = settings.readText("Options", "LogFile", "");
    return named.empty() ? defaultLogPath(paths) : namedInSettings(named, paths);
}

std::filesystem::path soundPath(const SettingsFile& settings, const platform::ProgramPaths& paths) {
    const std::string named = settings.readText("Options", "WavFile", "");
    return named.empty() ? defaultSoundPath(paths) : namedInSettings(named, paths);
}

namespace {

// The user's file in programDirectory when there is one, else the installation's.
std::filesystem::path userFileOr(const std::filesystem::path& userFile,
                                 const std::filesystem::path& installed) {
    return platform::namePresent(userFile) ? userFile : installed;
}

// The directories are compared as paths, without asking the file system, so a file counts as the
// program directory's only when its path was built from paths.directory.
std::string whereFound(const platform::ProgramPaths& paths, const std::filesystem::path& file) {
    if (!platform::namePresent(file)) {
        return "fehlt";
    }
    return file.parent_path() == paths.directory ? "Programmverzeichnis" : "Installation";
}

} // namespace

platform::ProgramPaths programPathsAtStart(const std::filesystem::path& executable,
                                           const std::optional<std::filesystem::path>& home,
                                           const std::optional<platform::Installation>& installation,
                                           const std::filesystem::path& userDataHome) {
    // A given home wins even when the program is installed; the installation's files are then not
    // considered.
    if (home || !installation) {
        return platform::programPathsFor(executable, home);
    }
    platform::ProgramPaths paths = platform::programPathsFor(executable, userDataHome / "quendal");
    paths.installation = installation;
    const std::filesystem::path stem = executable.stem();
    const auto dataFile = [&](const char* extension) {
        std::filesystem::path name = stem;
        // Appended rather than replaced, so a dot within the stem survives: "a.b.c" has the stem
        // "a.b" and gives "a.b.WAV", where replace_extension would give "a.WAV".
        name += extension;
        return userFileOr(paths.directory / name, installation->dataDirectory / name);
    };
    // A file present in neither place still gets the installation's path, so the report can name
    // where it was expected and add "fehlt".
    paths.tariffLibrary = userFileOr(paths.inDirectory(kTariffLibraryName),
                                     installation->libraryDirectory / kTariffLibraryName);
    paths.holidayList =
        userFileOr(paths.inDirectory(kHolidayListName), installation->dataDirectory / kHolidayListName);
    paths.sound = dataFile(".WAV");
    paths.help = dataFile(".HLP");
    return paths;
}

std::string describeProgramFiles(const platform::ProgramPaths& paths) {
    std::string text = "Programmverzeichnis: " + paths.directory.string();
    std::error_code error;
    // With the error_code overload a directory that cannot be examined counts as absent instead of
    // throwing.
    if (!std::filesystem::is_directory(paths.directory, error)) {
        text += " (wird beim ersten Start angelegt)";
    }
    text += '\n';
    // The sound and help names are taken from their paths because they follow the executable's
    // name, unlike the two fixed ones.
    const std::pair<std::filesystem::path, std::string> files[] = {
        {tariffLibraryPath(paths), kTariffLibraryName},
        {holidayListPath(paths), kHolidayListName},
        {defaultSoundPath(paths), defaultSoundPath(paths).filename().string()},
        {helpPath(paths), helpPath(paths).filename().string()},
    };
    for (const auto& [file, name] : files) {
        text += name + ": " + file.string() + " (" + whereFound(paths, file) + ")\n";
    }
    return text;
}

} // namespace quendal::store

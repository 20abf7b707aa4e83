// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quendal::platform {

// An installation that holds the running executable: the directory of its library files
// (<libdir>/quendal) and that of its data files (<datadir>/quendal).
struct Installation {
    std::filesystem::path libraryDirectory;
    std::filesystem::path dataDirectory;
};

// Where the installation rules put the program's files, relative to the installation's prefix
// ("bin", "lib" or "lib/x86_64-linux-gnu", "share").
struct InstallationDirs {
    std::filesystem::path bin;
    std::filesystem::path lib;
    std::filesystem::path data;
};

// Where the program keeps its files: programDirectory (the executable's directory, the directory given
// with --home, or the user's own directory of an installed program) and programBasePath (that directory
// followed by the executable's name without its extension, "quendal"). The settings file and the log are
// always in programDirectory.
struct ProgramPaths {
    std::filesystem::path directory;
    std::filesystem::path basePath;
    // Set when the program runs installed: then each of the four default files below is the user's own
    // in programDirectory when there is one, else the installation's.
    std::optional<Installation> installation{};
    // The default files as start-up found them, each with its full path. Empty: the file of that name in
    // programDirectory (a build directory or a --home holds them all).
    std::filesystem::path tariffLibrary{};
    std::filesystem::path holidayList{};
    std::filesystem::path sound{};
    std::filesystem::path help{};

    // programBasePath followed by an extension such as ".INI".
    std::filesystem::path withExtension(std::string_view extension) const;
    // A file in programDirectory.
    std::filesystem::path inDirectory(std::string_view fileName) const;
};

// The program directory of a build directory or of a --home: the directory holds every file.
ProgramPaths programPathsFor(const std::filesystem::path& executable,
                             const std::optional<std::filesystem::path>& home);

// The installation that holds the executable: it lies in <prefix>/<bin>, and <prefix>/<lib>/quendal (or
// <prefix>/lib/quendal) and <prefix>/<data>/quendal are directories. Nothing for a build directory.
std::optional<Installation> installationOf(const std::filesystem::path& executable,
                                           const InstallationDirs& dirs);

// What is wrong with a directory given with --home, in German; empty when it is a directory.
std::string homeDirectoryProblem(const std::filesystem::path& directory);

// The full path of the running executable.
std::filesystem::path runningExecutable();

// True when anything stands under the name: a file, a directory, also a symbolic link that leads nowhere.
bool namePresent(const std::filesystem::path& file);

} // namespace quendal::platform

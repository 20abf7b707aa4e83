// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/program_paths.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace quendal::platform {

// Works out where the program keeps its files and whether it runs from an installed tree.
// programPathsFor derives a directory and a base path from the executable and an optional home,
// and the two ProgramPaths methods build file names from them. installationOf compares the
// executable's directory with the configured layout and accepts it only if the data and library
// directories exist. The remaining functions ask the file system about single paths and report
// failure through their results.
std::filesystem::path ProgramPaths::withExtension(std::string_view extension) const {
    std::filesystem::path file = basePath;
    // Appends the text as it stands, so the extension brings its own dot: "/opt/q/quendal" and
    // ".ini" give "/opt/q/quendal.ini".
    file += extension;
    return file;
}

std::filesystem::path ProgramPaths::inDirectory(std::string_view fileName) const {
    return directory / fileName;
}

ProgramPaths programPathsFor(const std::filesystem::path& executable,
                             const std::optional<std::filesystem::path>& home) {
    std::error_code error;
    std::filesystem::path directory = home ? *home : executable.parent_path();
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    // If no absolute path can be formed, the directory stays as it was given.
    if (!error) {
        directory = absolute.lexically_normal();
    }
    ProgramPaths paths;
    paths.directory = directory;
    // The stem lacks the last extension, and the base name follows the executable even when `home`
    // supplies the directory.
    paths.basePath = directory / executable.stem();
    return paths;
}

namespace {

std::vector<std::filesystem::path> componentsOf(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> components;
    for (const std::filesystem::path& component : path.lexically_normal()) {
        if (!component.empty()) { // the empty last element of a path that ends in "/"
            components.push_back(component);
        }
    }
    return components;
}

// The prefix of `directory` that `tail` completes, when `directory` ends in the components of `tail`.
std::optional<std::filesystem::path> prefixBefore(const std::filesystem::path& directory,
                                                  const std::filesystem::path& tail) {
    // For "/usr/local/bin" and "bin", `whole` has four components counting the root, `start` is 3,
    // and the prefix becomes "/usr/local".
    const std::vector<std::filesystem::path> whole = componentsOf(directory);
    const std::vector<std::filesystem::path> end = componentsOf(tail);
    // The tail must be shorter than the whole, which keeps the subtraction below from wrapping
    // round and leaves at least one component for the prefix.
    if (end.empty() || end.size() >= whole.size()) {
        return std::nullopt;
    }
    const std::size_t start = whole.size() - end.size();
    std::filesystem::path prefix;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i >= start && whole[i] != end[i - start]) {
            return std::nullopt;
        }
        if (i < start) {
            prefix /= whole[i];
        }
    }
    return prefix;
}

bool isDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

std::optional<Installation> installationOf(const std::filesystem::path& executable,
                                           const InstallationDirs& dirs) {
    const std::filesystem::path binDirectory = executable.parent_path();
    // A relative bin directory is matched against the end of the executable's directory, so a tree
    // moved elsewhere is still recognised. An absolute one fixes the prefix, and the executable
    // must lie in exactly that directory.
    const std::optional<std::filesystem::path> prefix =
        dirs.bin.is_absolute() ? std::optional(dirs.bin.parent_path()) : prefixBefore(binDirectory, dirs.bin);
    if (!prefix ||
        (dirs.bin.is_absolute() && binDirectory.lexically_normal() != dirs.bin.lexically_normal())) {
        return std::nullopt;
    }
    // Joining with an absolute right-hand path discards the left, so an absolute data or library
    // directory ignores the prefix.
    const std::filesystem::path data = (*prefix / dirs.data / "quendal").lexically_normal();
    if (!isDirectory(data)) {
        return std::nullopt;
    }
    // The configured library directory goes first, and plain "lib" is the fallback.
    for (const std::filesystem::path& lib : {dirs.lib, std::filesystem::path("lib")}) {
        const std::filesystem::path library = (*prefix / lib / "quendal").lexically_normal();
        if (!lib.empty() && isDirectory(library)) {
            return Installation{library, data};
        }
    }
    return std::nullopt;
}

std::string homeDirectoryProblem(const std::filesystem::path& directory) {
    // stat follows links, so a link to a directory is accepted. An empty result says that the
    // directory exists, not that it can be written.
    struct stat status {};
    if (::stat(directory.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return "Das Programmverzeichnis " + directory.string() + " gibt es nicht.";
        }
        if (errno == ENOTDIR) {
            return "Das Programmverzeichnis " + directory.string() +
                   " gibt es nicht: " + "ein Teil des Pfades ist kein Verzeichnis.";
        }
        return "Das Programmverzeichnis " + directory.string() + " ist nicht zugänglich.";
    }
    if (!S_ISDIR(status.st_mode)) {
        return directory.string() + " ist kein Verzeichnis und kann nicht Programmverzeichnis sein.";
    }
    return {};
}

std::filesystem::path runningExecutable() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("quendal") : exe;
}

bool namePresent(const std::filesystem::path& file) {
    std::error_code error;
    // symlink_status does not follow the last link, so a dangling link still counts as present.
    return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

} // namespace quendal::platform

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quendal::platform {

// Where the program keeps its files: programDirectory (the executable's directory, or the directory
// given with --home) and programBasePath (that directory followed by the executable's name without its
// extension, "quendal").
struct ProgramPaths {
    std::filesystem::path directory;
    std::filesystem::path basePath;

    // programBasePath followed by an extension such as ".INI".
    std::filesystem::path withExtension(std::string_view extension) const;
    // A file in programDirectory.
    std::filesystem::path inDirectory(std::string_view fileName) const;
};

ProgramPaths programPathsFor(const std::filesystem::path& executable,
                             const std::optional<std::filesystem::path>& home);

// What is wrong with a directory given with --home, in German; empty when it is a directory.
std::string homeDirectoryProblem(const std::filesystem::path& directory);

// The full path of the running executable.
std::filesystem::path runningExecutable();

// True when a file (not a directory) exists under the path.
bool fileExists(const std::filesystem::path& file);

} // namespace quendal::platform

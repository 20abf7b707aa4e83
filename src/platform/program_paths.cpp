#include "platform/program_paths.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace quendal::platform {

std::filesystem::path ProgramPaths::withExtension(std::string_view extension) const {
    std::filesystem::path file = basePath;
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
    if (!error) {
        directory = absolute.lexically_normal();
    }
    ProgramPaths paths;
    paths.directory = directory;
    paths.basePath = directory / executable.stem();
    return paths;
}

std::string homeDirectoryProblem(const std::filesystem::path& directory) {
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

bool fileExists(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

} // namespace quendal::platform

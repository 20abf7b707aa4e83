// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/user_directories.h"

#include "platform/path_trust.h"
#include "platform/system_error_text.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quendal::platform {
namespace {

// Works out a user's data and settings directories, and creates or checks directories meant for
// one user alone. userDirectories gathers the environment's values for userDirectoriesFrom, which
// passes each through absoluteOrEmpty: a null, empty or relative value becomes an empty path,
// replaced by one below the home directory if that is known. Creation walks up to the nearest
// existing directory, then makes the missing ones downwards.
std::filesystem::path absoluteOrEmpty(const char* value) {
    if (value == nullptr || *value == '\0') {
        return {};
    }
    std::filesystem::path path = std::filesystem::path(value).lexically_normal();
    if (!path.is_absolute()) {
        return {};
    }
    // "/home/u/" has no filename after normalizing, so its parent "/home/u" is taken; "/" has none
    // either but must stay.
    return path.has_filename() || path == path.root_path() ? path : path.parent_path();
}

} // namespace

UserDirectories userDirectoriesFrom(const char* dataHome, const char* configHome, const char* home) {
    const std::filesystem::path homeDirectory = absoluteOrEmpty(home);
    UserDirectories directories{absoluteOrEmpty(dataHome), absoluteOrEmpty(configHome)};
    if (directories.dataHome.empty() && !homeDirectory.empty()) {
        directories.dataHome = homeDirectory / ".local" / "share";
    }
    if (directories.configHome.empty() && !homeDirectory.empty()) {
        directories.configHome = homeDirectory / ".config";
    }
    return directories;
}

UserDirectories userDirectories() {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const struct passwd* entry = ::getpwuid(::geteuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    return userDirectoriesFrom(std::getenv("XDG_DATA_HOME"), std::getenv("XDG_CONFIG_HOME"), home);
}

std::string createPrivateDirectory(const std::filesystem::path& directory, const std::string& role) {
    std::filesystem::path target = directory.lexically_normal();
    if (!target.has_filename() && target != target.root_path()) {
        target = target.parent_path();
    }
    // The missing directories, from the innermost out.
    std::vector<std::filesystem::path> missing;
    // With only /a present, /a/b/c collects /a/b/c, then /a/b. A relative path ends at its empty
    // parent, the root at the check below, being its own parent.
    for (std::filesystem::path step = target; !step.empty(); step = step.parent_path()) {
        struct stat status {};
        if (::stat(step.c_str(), &status) == 0) {
            if (!S_ISDIR(status.st_mode)) {
                return step == target
                           ? role + " " + directory.string() + " ist kein Verzeichnis."
                           : role + " " + directory.string() +
                                 " kann nicht angelegt werden: " + step.string() + " ist kein Verzeichnis.";
            }
            break;
        }
        // For /a/f/x with a file f, x gives ENOTDIR and the walk goes on to f, which the message
        // then names.
        if (errno != ENOENT && errno != ENOTDIR) { // ENOTDIR: a parent further up is in the way
            return role + " " + directory.string() +
                   " kann nicht angelegt werden: " + systemErrorText(errno) + ".";
        }
        missing.push_back(step);
        if (step == step.parent_path()) {
            break;
        }
    }
    // Outermost first, since mkdir makes one level only. EEXIST passes because another process may
    // have made the directory since the walk.
    for (auto step = missing.rbegin(); step != missing.rend(); ++step) {
        if (::mkdir(step->c_str(), 0700) != 0 && errno != EEXIST) {
            return role + " " + directory.string() +
                   " kann nicht angelegt werden: " + systemErrorText(errno) + ".";
        }
    }
    // EEXIST does not tell what kind of entry is there, so the target is looked at again; an empty
    // path also fails here.
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return role + " " + directory.string() + " ist kein Verzeichnis.";
    }
    return {};
}

bool isPrivateDirectory(const std::filesystem::path& directory) {
    return !trustOfPath(directory, PathEnd::PrivateDirectory);
}

} // namespace quendal::platform

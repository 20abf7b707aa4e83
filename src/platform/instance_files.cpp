// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/instance_files.h"

#include "base/sha256.h"
#include "platform/environment.h"
#include "platform/user_directories.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quendal::platform {
namespace {

// Derives a name from the program directory and joins it to a runtime directory private to the
// user. The name hashes the canonical path, so a symbolic link and its target lead to the same
// socket. The runtime directory is the first candidate that passes isPrivateDirectory, and an
// empty path means there is none.
std::filesystem::path canonicalDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::canonical(directory, error);
    // canonical fails for a directory that does not exist, for example; symbolic links then stay
    // unresolved in the name.
    if (error) {
        canonical = std::filesystem::absolute(directory, error).lexically_normal();
    }
    return canonical;
}

// The session's runtime directory where systemd makes one, even when the variable is not set.
std::filesystem::path userRuntimeDirectory() {
    const std::filesystem::path path = "/run/user/" + std::to_string(::getuid());
    return isPrivateDirectory(path) ? path : std::filesystem::path();
}

// A private directory below /tmp, created when missing.
std::filesystem::path privateTemporaryDirectory() {
    const std::filesystem::path path = "/tmp/quendal-" + std::to_string(::getuid());
    // A directory left by an earlier run is fine, but others can create names in /tmp too, so the
    // check below still decides.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    return isPrivateDirectory(path) ? path : std::filesystem::path();
}

} // namespace

std::string instanceName(const std::filesystem::path& programDirectory) {
    // The name has 8 + 16 = 24 characters however long the path is, which helps because Unix
    // socket addresses limit the path length.
    return "quendal-" + toHex(sha256(canonicalDirectory(programDirectory).string())).substr(0, 16);
}

std::filesystem::path defaultRuntimeDirectory() {
    if (const std::string xdg = environmentValue("XDG_RUNTIME_DIR");
        !xdg.empty() && isPrivateDirectory(xdg)) {
        return xdg;
    }
    if (std::filesystem::path runtime = userRuntimeDirectory(); !runtime.empty()) {
        return runtime;
    }
    return privateTemporaryDirectory();
}

void provideRuntimeDirectory() {
    // An empty variable counts as unset, which is why setenv below is told to overwrite.
    if (!environmentValue("XDG_RUNTIME_DIR").empty()) {
        return;
    }
    if (const std::filesystem::path directory = defaultRuntimeDirectory(); !directory.empty()) {
        ::setenv("XDG_RUNTIME_DIR", directory.c_str(), 1); // NOLINT(concurrency-mt-unsafe): before Qt starts
    }
}

std::filesystem::path instanceSocketPath(const std::filesystem::path& programDirectory) {
    const std::filesystem::path directory = defaultRuntimeDirectory();
    // Joining onto an empty path would give a relative one, placing the socket in the current
    // directory.
    if (directory.empty()) {
        return {};
    }
    return directory / (instanceName(programDirectory) + ".socket");
}

} // namespace quendal::platform

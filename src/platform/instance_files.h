// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the single instance of a program directory keeps its lock and its socket, named alike by the
// instance itself (qt/qt_single_instance.h) and by the status client, which finds the socket without Qt.

#include <filesystem>
#include <string>

namespace quendal::platform {

// "quendal-" and the first 16 hexadecimal digits of the SHA-256 of the directory's canonical path (of its
// absolute, normal path where it cannot be made canonical).
std::string instanceName(const std::filesystem::path& programDirectory);

// $XDG_RUNTIME_DIR when it is the user's private directory (isPrivateDirectory), else /run/user/<uid> when
// that is, else /tmp/quendal-<uid> (created with mode 0700); empty when none of them is a safe directory.
// In a directory that others may enter or write (a shared 1777 one, a mistyped path) their lock and socket
// would stand under our names, and a start would take their instance for ours.
std::filesystem::path defaultRuntimeDirectory();

// Where XDG_RUNTIME_DIR is not set, sets it to defaultRuntimeDirectory(), so that Qt, which looks up its
// runtime location while it starts, takes the same private directory instead of warning about it.
void provideRuntimeDirectory();

// The instance's socket in defaultRuntimeDirectory(): the instance name followed by ".socket"; empty
// without a safe runtime directory.
std::filesystem::path instanceSocketPath(const std::filesystem::path& programDirectory);

} // namespace quendal::platform

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>

namespace quendal::platform {

// The user's base directories of the desktop: where programs keep their data and where the desktop's
// settings (the autostart entries among them) lie. Empty when neither the variable nor a home directory
// names one.
struct UserDirectories {
    std::filesystem::path dataHome;   // $XDG_DATA_HOME, else ~/.local/share
    std::filesystem::path configHome; // $XDG_CONFIG_HOME, else ~/.config
};

// From the values of XDG_DATA_HOME, XDG_CONFIG_HOME and HOME (each may be null). A variable that is empty
// or not an absolute path counts as unset, as the desktop's base directory rules want it.
UserDirectories userDirectoriesFrom(const char* dataHome, const char* configHome, const char* home);

// From the environment; without HOME, the home directory of the user database.
UserDirectories userDirectories();

// Creates the directory with mode 0700, and each missing parent with it, as the desktop's rules want for
// a user's private directories; a directory that is there is left as it is. What went wrong, in German,
// naming `role` ("Das Programmverzeichnis"); empty when the directory is there.
std::string createPrivateDirectory(const std::filesystem::path& directory, const std::string& role);

// True for a directory (not a symbolic link to one) that belongs to this user and that nobody else may
// read, enter or write, on a path that nobody else can change (platform/path_trust.h): what stands in it
// was put there by this user.
bool isPrivateDirectory(const std::filesystem::path& directory);

} // namespace quendal::platform

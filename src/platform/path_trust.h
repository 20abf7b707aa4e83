// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether another user could change what stands under a path, as ssh asks of its files before it trusts
// them. The path is followed as the kernel follows it, component by component: every directory passed
// through must belong to this user or root and be writable by nobody else, or carry the sticky bit (then
// nobody else can rename or remove what stands in it, as in /tmp); every symbolic link followed must
// belong to this user or root (another user could point it elsewhere at any time); and what the path
// names must belong to this user or root and be writable by nobody else. Then nothing on the way can be
// swapped between a check and a use.

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace quendal::platform {

struct PathTrust {
    enum class Problem {
        None,
        Missing,          // the path (or a part of it) does not exist
        Unexaminable,     // it cannot be examined: `error` tells why (ENOTDIR, EACCES, ELOOP, ...)
        OwnedByOther,     // `where`, what the path names, belongs to another user
        WritableByOthers, // `where`, what the path names, may be written by its group or by everyone
        DirectoryOnTheWayOwnedByOther,     // `where`, a directory on the way, belongs to another user
        DirectoryOnTheWayWritableByOthers, // `where`, a directory on the way, may be written by others and
                                           // has no sticky bit
        LinkOwnedByOther,                  // `where`, a symbolic link on the way, belongs to another user
        OpenToOthers, // `where`, the private directory asked for, may be read or entered by others
        NotPrivate,   // the private directory asked for is a symbolic link, or no directory
    };
    Problem problem = Problem::None;
    std::filesystem::path where; // the directory, link or file at fault (after the links followed)
    mode_t mode = 0;             // its permission bits
    uid_t owner = 0;             // its owner
    int error = 0;               // for Unexaminable

    explicit operator bool() const { return problem != Problem::None; }
};

// What the path must be at its end.
enum class PathEnd {
    Trusted,          // this user's or root's, writable by nobody else
    PrivateDirectory, // a directory of this user's (not a symbolic link) that nobody else may enter
};

// Follows the path (a relative one from the working directory) and tells the first problem on the way.
PathTrust trustOfPath(const std::filesystem::path& path, PathEnd end = PathEnd::Trusted);

// The problem in German, for standard error: `role` names what the path is ("Das Programmverzeichnis"); the
// text names the path and what is at fault, says what another user could do with it, and how to mend it.
std::string pathTrustText(std::string_view role, const std::filesystem::path& path, const PathTrust& trust);

} // namespace quendal::platform

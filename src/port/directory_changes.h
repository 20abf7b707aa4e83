// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the kernel reports of changes to a few named entries of one directory (inotify), so that a reader of
// them can keep what it read until a report comes instead of asking the file system at every sampling. A
// write to an entry, a touch, its creation, removal or a rename to or from its name is reported, and so is
// the directory's own rename, removal or unmount, after which the directory now at the path is watched.
// Changes that reach the entries by another way are not reported: through a symbolic link or another hard
// link to the file, or on a network file system (changes made on another machine). The reader tells such
// entries apart itself (reportsEveryChange); a directory that is a symbolic link or lies on a network file
// system is not watched at all.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quendal::port {

class DirectoryChanges {
  public:
    // The entries `names` (at most 32) of `directory`; nothing is watched before start().
    DirectoryChanges(std::filesystem::path directory, std::vector<std::string> names);
    ~DirectoryChanges();
    DirectoryChanges(const DirectoryChanges&) = delete;
    DirectoryChanges& operator=(const DirectoryChanges&) = delete;

    // Begins to watch. Returns the descriptor that turns readable when a report waits (it stays this
    // object's), or -1 when the directory cannot be watched.
    int start();
    // True while every change to an entry that reportsEveryChange is reported.
    bool watching() const { return watch_ >= 0; }
    // Takes the reports that wait, without blocking: bit i is set when names[i] may have changed since
    // the previous call, all bits after a lost report or a report of the directory itself. When the
    // directory went, the one now at its path is watched; when there is none (or it cannot be watched),
    // watching() turns false for good.
    std::uint32_t take();

  private:
    bool watchDirectory();
    std::uint32_t bitOf(const char* name) const;

    std::filesystem::path directory_;
    std::vector<std::string> names_;
    int descriptor_ = -1;
    int watch_ = -1;
};

// True when a change to the entry `file` reaches a watch of its directory: a regular file of one name
// only, something else than a file and a symbolic link (a FIFO, a device, a directory), or no entry at
// all. A symbolic link or a file with other hard links can be changed through another directory.
bool reportsEveryChange(const std::filesystem::path& file);

} // namespace quendal::port

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the kernel reports of changes to a few named entries of one directory (inotify), so that a reader of
// them can keep what it read until a report comes instead of asking the file system at every sampling. The
// creation of an entry, its removal or a rename to or from its name is reported, and so is the directory's
// own rename, removal or unmount, after which the directory now at the path is watched. A write to an
// entry's file or a touch of it is reported once watchEntry() took the file on (before it is read), also
// when it is made through another hard link. A symbolic link can change unreported (its target may be
// replaced in another directory), and so can anything on a network file system (changes made on another
// machine): a directory that is a symbolic link or lies on a network file system is not watched at all.

#include <cstddef>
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
    // True while the directory is watched.
    bool watching() const { return watch_ >= 0; }
    // Watches the entry names[i] itself, before it is read: true when every change of it from now on is
    // reported (a regular file now watched, something else than a file or a symbolic link, or no entry at
    // all), false for a symbolic link or while the directory is not watched.
    bool watchEntry(std::size_t i);
    // Takes the reports that wait, without blocking: bit i is set when names[i] may have changed since
    // the previous call, all bits after a lost report or a report of the directory itself. When the
    // directory went, the one now at its path is watched; when there is none (or it cannot be watched),
    // watching() turns false for good.
    std::uint32_t take();

  private:
    bool watchDirectory();
    std::uint32_t bitOf(const char* name) const;
    std::uint32_t bitsOfEntryWatch(int watch, bool ended);

    std::filesystem::path directory_;
    std::vector<std::string> names_;
    int descriptor_ = -1;
    int watch_ = -1;                // of the directory
    std::vector<int> entryWatches_; // of each entry's file, -1 for none
};

} // namespace quendal::port

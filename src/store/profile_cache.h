// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parsed profile files of one store (profile::Store), kept per path (as the caller gives it) and
// revalidated with stat at every access. Not locked: a cache belongs to the one thread of its store.

#include "store/profile_format.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quendal::profile::detail {

enum class FileState {
    Present,    // a regular file, read
    Missing,    // no file under the path (or a directory of the path missing)
    NotRegular, // a directory, a device, a pipe
    Unreadable, // there, but it cannot be read (permissions, a loop of symbolic links, an I/O error)
};

class FileCache {
  public:
    FileCache();
    ~FileCache();
    FileCache(const FileCache&) = delete;
    FileCache& operator=(const FileCache&) = delete;

    // The file's document as it is now on disk; null unless state is Present. The pointer stays valid
    // until the next call of a member of this cache.
    const Document* currentDocument(const std::filesystem::path& file, FileState& state);

    // After a successful write of a document's content to file: the cache takes it as the file's
    // document, its index as it stands when `indexed`, else parsed when it is next needed.
    void rememberWrite(const std::filesystem::path& file, Document document, bool indexed);
    // After a failed write: the next read looks at the file anew.
    void forget(const std::filesystem::path& file);

  private:
    struct Entry;

    Entry* find(const std::string& path);
    Entry& add(const std::string& path);
    void drop(const std::string& path);

    std::vector<Entry> entries_;
    std::uint64_t uses_ = 0;
};

} // namespace quendal::profile::detail

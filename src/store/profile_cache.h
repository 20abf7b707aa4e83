// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parsed profile files, kept per path (as the caller gives it) and revalidated with stat at every
// access. Single-threaded: the program reads and writes its files on the user-interface thread only.

#include "store/profile_format.h"

#include <filesystem>
#include <string>

namespace quendal::profile::detail {

enum class FileState {
    Present,    // a regular file, read
    Missing,    // no file under the path (or a directory of the path missing)
    NotRegular, // a directory, a device, a pipe
    Unreadable, // there, but it cannot be read (permissions, a loop of symbolic links, an I/O error)
};

// The file's document as it is now on disk; null unless state is Present. The pointer stays valid
// until the next call of a function of this header.
const Document* currentDocument(const std::filesystem::path& file, FileState& state);

// After a successful write of a document's content to file: the cache takes it as the file's document,
// its index as it stands when `indexed`, else parsed when it is next needed.
void rememberWrite(const std::filesystem::path& file, Document document, bool indexed);
// After a failed write: the next read looks at the file anew.
void forget(const std::filesystem::path& file);

} // namespace quendal::profile::detail

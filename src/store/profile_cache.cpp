// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/profile_cache.h"

#include "store/file_identity.h"
#include "store/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/stat.h>
#include <vector>

namespace quendal::profile::detail {
namespace {

// Keeps parsed profile documents in memory and hands one out again as long as stat shows the same
// file identity. A lookup stats the path, reuses a matching entry that is not racy, and otherwise
// reads the file again and refreshes the entry. A write stores its document under the identity
// found on disk afterwards, possibly unparsed, and the next lookup parses it. A path that cannot
// be served loses its entry. Entries share one use counter, which decides which of them is
// evicted.
constexpr std::size_t kMaxCachedFiles = 8;

using store::fileClockNow;
using store::identityOf;
using store::isRacy;
using Identity = store::FileIdentity;

// Parses on demand: the text is moved out of the document into parse, whose result takes its
// place, so later calls return it unchanged.
Document& parsedDocument(Document& document, bool& parsed) {
    if (!parsed) {
        document = parse(std::move(document.content));
        parsed = true;
    }
    return document;
}

FileState stateOf(store::FileRead read) {
    switch (read) {
    case store::FileRead::Read:
        return FileState::Present;
    case store::FileRead::Missing:
        return FileState::Missing;
    case store::FileRead::Unreadable:
        break;
    }
    return FileState::Unreadable;
}

} // namespace

struct FileCache::Entry {
    std::string path;
    Identity identity;
    bool racy = false;
    std::uint64_t lastUse = 0;
    Document document;
    // False after a write: document holds the written text, parsed at the next access (a close writes
    // the settings and never reads them again).
    bool parsed = true;
};

FileCache::FileCache() = default;
FileCache::~FileCache() = default;

// A hit counts as a use even if the caller then finds the entry stale. The pointer lasts only
// until entries_ next grows or shrinks.
FileCache::Entry* FileCache::find(const std::string& path) {
    for (Entry& entry : entries_) {
        if (entry.path == path) {
            entry.lastUse = ++uses_;
            return &entry;
        }
    }
    return nullptr;
}

// Call only after find returned null, since a second entry for the path is not checked for. With
// eight entries held, a ninth path first evicts the one with the smallest lastUse.
FileCache::Entry& FileCache::add(const std::string& path) {
    if (entries_.size() >= kMaxCachedFiles) {
        entries_.erase(std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.lastUse < b.lastUse;
        }));
    }
    Entry& entry = entries_.emplace_back();
    entry.path = path;
    entry.lastUse = ++uses_;
    return entry;
}

void FileCache::drop(const std::string& path) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.path == path; });
}

const Document* FileCache::currentDocument(const std::filesystem::path& file, FileState& state) {
    const std::string& path = file.native();
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        state = stateOf(store::fileReadOfError(errno));
        drop(path);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        state = FileState::NotRegular;
        drop(path);
        return nullptr;
    }
    Entry* entry = find(path);
    if (entry != nullptr && !entry->racy && entry->identity == identityOf(status)) {
        state = FileState::Present;
        return &parsedDocument(entry->document, entry->parsed);
    }

    // Taken before the read, so that isRacy judges the file's identity against a moment no later
    // than the read itself.
    const timespec readStart = fileClockNow();
    std::string content;
    struct stat opened {};
    state = stateOf(store::readFoundFile(file, content, opened));
    if (state != FileState::Present) {
        drop(path);
        return nullptr;
    }

    // Uses the status filled in by the read, not the earlier stat: the path may have come to name
    // another file in between.
    const Identity identity = identityOf(opened);
    if (entry == nullptr) {
        entry = &add(path);
    }
    entry->identity = identity;
    entry->racy = isRacy(identity, readStart);
    if (entry->document.content != content) { // a racy copy that still matches keeps its index
        entry->document = parse(std::move(content));
        entry->parsed = true;
    }
    return &parsedDocument(entry->document, entry->parsed);
}

void FileCache::rememberWrite(const std::filesystem::path& file, Document document, bool indexed) {
    const std::string& path = file.native();
    const timespec readStart = fileClockNow();
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        drop(path);
        return;
    }
    Entry* entry = find(path);
    if (entry == nullptr) {
        entry = &add(path);
    }
    // The identity comes from a stat made after the write, so the next lookup can match it without
    // reading the file.
    entry->identity = identityOf(status);
    entry->racy = isRacy(entry->identity, readStart);
    entry->document = std::move(document);
    entry->parsed = indexed;
}

void FileCache::forget(const std::filesystem::path& file) {
    drop(file.native());
}

} // namespace quendal::profile::detail

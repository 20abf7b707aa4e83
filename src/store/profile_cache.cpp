// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/profile_cache.h"

#include "store/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/stat.h>
#include <vector>

namespace quendal::profile::detail {
namespace {

constexpr std::size_t kMaxCachedFiles = 8;

bool operator==(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}
bool operator<(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// What tells one state of a file from another without reading it.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const Identity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified == other.modified && changed == other.changed;
    }
};

Identity identityOf(const struct stat& status) {
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// The clock that the kernel stamps files with (a tick of a few milliseconds).
timespec fileClockNow() {
    timespec now{};
#ifdef CLOCK_REALTIME_COARSE
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
#else
    ::clock_gettime(CLOCK_REALTIME, &now);
    now.tv_sec -= 1; // without the kernel's clock, take every stamp of the last second as racy
#endif
    return now;
}

// A copy read at readStart of a file whose change time is not older than readStart may miss a change
// made within the same tick of the file clock: that change would leave the stat as it was. Such a copy
// is compared with the file's bytes at every access until a read finds the change time in the past
// ("racy", as git calls it). The change time (not the modification time, which anyone may set to any
// value) is always the kernel's clock at the last change; one far ahead of the clock (after the clock
// was set back) cannot come again from a change made now, so the test looks two seconds ahead only.
bool isRacy(const Identity& identity, const timespec& readStart) {
    timespec horizon = readStart;
    horizon.tv_sec += 2;
    return !(identity.changed < readStart) && identity.changed < horizon;
}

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

FileCache::Entry* FileCache::find(const std::string& path) {
    for (Entry& entry : entries_) {
        if (entry.path == path) {
            entry.lastUse = ++uses_;
            return &entry;
        }
    }
    return nullptr;
}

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

    const timespec readStart = fileClockNow();
    std::string content;
    struct stat opened {};
    state = stateOf(store::readFoundFile(file, content, opened));
    if (state != FileState::Present) {
        drop(path);
        return nullptr;
    }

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
    entry->identity = identityOf(status);
    entry->racy = isRacy(entry->identity, readStart);
    entry->document = std::move(document);
    entry->parsed = indexed;
}

void FileCache::forget(const std::filesystem::path& file) {
    drop(file.native());
}

} // namespace quendal::profile::detail

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/profile.h"

#include "store/profile_cache.h"
#include "store/profile_edit.h"
#include "store/profile_file.h"
#include "store/profile_format.h"

namespace quendal::profile {

using detail::Document;
using detail::FileState;

WriteError::WriteError(const std::filesystem::path& file)
    : std::runtime_error("Kann nicht nach " + file.string() + " schreiben") {}

namespace {

// The file as it is now, and its first section of that name; a null section when either is missing.
struct FoundSection {
    // Borrowed from the cache that currentSection was given, as is the section; callers copy out
    // what they return.
    const Document* document = nullptr;
    const detail::Section* section = nullptr;
};

// The file's state is dropped here, so to a reader a file that gives no document is the same as
// one without the section. Only commitThrough tells the states apart.
FoundSection currentSection(detail::FileCache& files, const std::filesystem::path& file,
                            std::string_view section) {
    FileState state{};
    const Document* document = files.currentDocument(file, state);
    if (document == nullptr) {
        return {};
    }
    return {document, document->findSection(section)};
}

// Serves both the free function and the Store; they differ only in the cache they hand in. The
// result is a string of its own, so it outlives a cache made for one call.
std::string readStringIn(detail::FileCache& files, const std::filesystem::path& file,
                         std::string_view section, std::string_view key, std::string_view defaultValue) {
    const auto [document, found] = currentSection(files, file, section);
    if (found == nullptr) {
        return std::string(defaultValue);
    }
    const detail::KeyLine* line = document->findKey(*found, key);
    if (line == nullptr) {
        return std::string(defaultValue);
    }
    return detail::readValue(*document, *line);
}

std::vector<std::string> keyNamesIn(detail::FileCache& files, const std::filesystem::path& file,
                                    std::string_view section) {
    const auto [document, found] = currentSection(files, file, section);
    if (found == nullptr) {
        return {};
    }
    std::vector<std::string> names;
    names.reserve(found->keys.size());
    // Scratch space for keyName, reused for each line. The name it returns may lie in this buffer,
    // so it is copied before the next pass.
    std::string storage;
    for (const detail::KeyLine& line : found->keys) {
        names.emplace_back(document->keyName(line, storage));
    }
    return names;
}

std::vector<KeyValue> readSectionIn(detail::FileCache& files, const std::filesystem::path& file,
                                    std::string_view section) {
    const auto [document, found] = currentSection(files, file, section);
    if (found == nullptr) {
        return {};
    }
    std::vector<KeyValue> entries;
    entries.reserve(found->keys.size());
    std::string storage;
    for (const detail::KeyLine& line : found->keys) {
        entries.push_back(
            {std::string(document->keyName(line, storage)), detail::readValue(*document, line)});
    }
    return entries;
}

} // namespace

std::string readString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
    // This cache dies with the call, and the parsed copy with it, so the next call starts from the
    // file again.
    detail::FileCache once;
    return readStringIn(once, file, section, key, defaultValue);
}

std::vector<std::string> keyNames(const std::filesystem::path& file, std::string_view section) {
    detail::FileCache once;
    return keyNamesIn(once, file, section);
}

bool hasSection(const std::filesystem::path& file, std::string_view section) {
    detail::FileCache once;
    return currentSection(once, file, section).section != nullptr;
}

std::vector<KeyValue> readSection(const std::filesystem::path& file, std::string_view section) {
    detail::FileCache once;
    return readSectionIn(once, file, section);
}

void writeString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view value) {
    // A single write is a batch of one, so it goes through the same checks and the same replace as
    // a larger batch.
    Batch batch(file);
    batch.writeString(section, key, value);
    batch.commit();
}

// Names and value are cleaned and copied on entry, so the caller's views need not live until
// commit. A key given twice stays in the list twice, in order.
void Batch::writeString(std::string_view section, std::string_view key, std::string_view value) {
    values_.push_back(
        {detail::normalizeName(section), detail::normalizeName(key), detail::sanitizeValue(value)});
}

void Batch::commit() {
    // A batch made from a path alone has no store. The pointer does not own the store, which must
    // therefore outlive the batch's commit.
    if (store_ != nullptr) {
        commitThrough(*store_->files_);
    } else {
        detail::FileCache once;
        commitThrough(once);
    }
}

void Batch::commitThrough(detail::FileCache& files) {
    // An empty batch ends before the file is looked at, so it neither creates a file nor throws.
    if (values_.empty()) {
        return;
    }
    FileState state{};
    const Document* document = files.currentDocument(file_, state);
    if (state == FileState::NotRegular || state == FileState::Unreadable) {
        throw WriteError(file_); // never replace a file whose old content could not be read
    }
    // Stands in for a file that gives no document but passed the check above, such as a missing
    // one: the values are then applied to nothing and the replace creates the file.
    const Document empty;
    std::optional<detail::WrittenText> written =
        detail::applyWrites(document != nullptr ? *document : empty, values_);
    if (written) { // (none when nothing changes: the file stays untouched)
        // A true result means that the replace failed.
        if (detail::replaceFile(file_, written->document.content)) {
            // Drops the cached copy, so that the next call goes by what is on disk. The throw
            // comes before values_.clear(), so commit can be called again with the same values.
            files.forget(file_);
            throw WriteError(file_);
        }
        // Only the document member is moved from, so written->indexed can still be read in the
        // same call.
        files.rememberWrite(file_, std::move(written->document), written->indexed);
    }
    // Also reached when nothing changed: the values count as written, and the batch can be filled
    // anew.
    values_.clear();
}

// Constructor and destructor are defined here because the header only declares FileCache, and the
// unique_ptr needs the whole type to create and delete it.
Store::Store() : files_(std::make_unique<detail::FileCache>()) {}
Store::~Store() = default;

std::string Store::readString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::string_view defaultValue) {
    return readStringIn(*files_, file, section, key, defaultValue);
}

std::vector<std::string> Store::keyNames(const std::filesystem::path& file, std::string_view section) {
    return keyNamesIn(*files_, file, section);
}

bool Store::hasSection(const std::filesystem::path& file, std::string_view section) {
    return currentSection(*files_, file, section).section != nullptr;
}

std::vector<KeyValue> Store::readSection(const std::filesystem::path& file, std::string_view section) {
    return readSectionIn(*files_, file, section);
}

void Store::writeString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value) {
    // Tied to this store, so the written text becomes its cached copy and the next read need not
    // parse the file again. appendString falls back on this call when it cannot append.
    Batch batch(*this, file);
    batch.writeString(section, key, value);
    batch.commit();
}

} // namespace quendal::profile

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/profile_append.h"

#include "base/text.h"
#include "platform/file_descriptor.h"
#include "platform/write_all.h"
#include "store/profile.h"
#include "store/profile_cache.h"
#include "store/profile_edit.h"
#include "store/profile_file.h"
#include "store/profile_format.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quendal::profile {
namespace {

namespace fs = std::filesystem;
using detail::LineSpan;
using platform::FileDescriptor;

// The file's first line is read from its first bytes, its last lines from its last bytes.
constexpr std::size_t kHeadBytes = 4096;
constexpr std::size_t kTailBytes = 16384;

// Up to `size` bytes from `offset` on; false on a read error.
bool readAt(int fd, std::string& bytes, std::size_t size, off_t offset) {
    bytes.resize(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return false;
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return true;
}

std::string_view lineEndOf(std::string_view bytes, const LineSpan& span) {
    if (span.endLength == 2) {
        return "\r\n";
    }
    return bytes[span.begin + span.length] == '\n' ? "\n" : "\r";
}

// The file's first line: the line end that written lines get, and its text.
struct Head {
    std::string bytes;
    LineSpan first;
    std::string_view lineEnd = "\r\n"; // the first line's, CR LF when it has none
};

// False when the first line is longer than the bytes read of it.
bool readHead(int fd, off_t size, Head& head) {
    if (!readAt(fd, head.bytes, std::min(kHeadBytes, static_cast<std::size_t>(size)), 0)) {
        return false;
    }
    detail::LineScanner lines(head.bytes);
    head.first = lines.lineAt(0);
    if (head.first.endLength != 0) {
        head.lineEnd = lineEndOf(head.bytes, head.first);
    }
    return head.first.endLength != 0 || head.bytes.size() == static_cast<std::size_t>(size);
}

// The whole lines of the file's last bytes (all of the file when it is short), the last one maybe
// without its line end.
struct Tail {
    off_t start = 0; // where bytes begins in the file: at a line's beginning
    std::string bytes;
    std::vector<LineSpan> lines; // in bytes, in their order

    bool fromFileStart() const { return start == 0; }
    off_t offsetOf(const LineSpan& line) const { return start + static_cast<off_t>(line.begin); }
    bool endsWithoutLineEnd() const { return !lines.empty() && lines.back().endLength == 0; }
    std::string_view text(const LineSpan& line) const {
        return std::string_view(bytes).substr(line.begin, line.length);
    }
    // The line as it reads.
    std::string_view readText(const LineSpan& line, std::string& storage) const {
        if (offsetOf(line) == 0) {
            return detail::lineText(bytes, line, storage); // (without a byte order mark)
        }
        return detail::lineText(text(line), storage);
    }
};

// False when the bytes cannot be read or hold no line end before the last line.
bool readTail(int fd, off_t size, Tail& tail) {
    const std::size_t length = std::min(kTailBytes, static_cast<std::size_t>(size));
    tail.start = size - static_cast<off_t>(length);
    std::string block;
    if (!readAt(fd, block, length, tail.start)) {
        return false;
    }
    std::size_t first = 0;
    if (tail.start > 0) { // the block begins inside a line, or at a line's beginning: both are left out
        first = block.find_first_of("\r\n");
        if (first == std::string::npos) {
            return false;
        }
        first += block.compare(first, 2, "\r\n") == 0 ? 2 : 1;
    }
    tail.start += static_cast<off_t>(first);
    tail.bytes = block.substr(first);
    detail::LineScanner scanner(tail.bytes);
    for (std::size_t pos = 0; pos < tail.bytes.size();) {
        const LineSpan line = scanner.lineAt(pos);
        tail.lines.push_back(line);
        pos = line.end();
    }
    return true;
}

// What an append that was cut short leaves: the beginning of one of the lines, or bytes that were never
// written (read as NUL).
bool isTornLine(std::string_view fragment, std::span<const std::string> lines) {
    if (fragment.find('\0') != std::string_view::npos) {
        return true;
    }
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return std::string_view(line).starts_with(fragment); });
}

// The file opened for a change at its end, after the checks every write makes.
struct OpenFile {
    std::optional<FileDescriptor> fd;
    off_t size = 0;
};

enum class Opened { Ready, Missing, Moved };

// Opens the file that a write of `file` changes. Missing: there is none (a write creates it); Moved: what
// the checks found is no longer there (a link took its place meanwhile): a replace looks again.
Opened openForAppend(const fs::path& file, OpenFile& opened) {
    detail::WriteTarget target;
    if (detail::prepareWrite(file, target)) {
        throw WriteError(file);
    }
    if (!target.exists) {
        return Opened::Missing;
    }
    const int fd =
        ::open(target.path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ELOOP || errno == ENOENT) {
            return Opened::Moved;
        }
        throw WriteError(file);
    }
    opened.fd.emplace(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        throw WriteError(file);
    }
    if (status.st_dev != target.status.st_dev || status.st_ino != target.status.st_ino) {
        return Opened::Moved;
    }
    opened.size = status.st_size;
    return Opened::Ready;
}

// Cuts a torn last line from the tail (and the file); true when it was cut.
bool cutTornLine(const fs::path& file, OpenFile& opened, Tail& tail, std::span<const std::string> lines) {
    if (!tail.endsWithoutLineEnd() || !isTornLine(tail.text(tail.lines.back()), lines)) {
        return false;
    }
    const off_t cut = tail.offsetOf(tail.lines.back());
    if (::ftruncate(opened.fd->get(), cut) != 0) {
        throw WriteError(file);
    }
    tail.lines.pop_back();
    tail.bytes.resize(static_cast<std::size_t>(cut - tail.start));
    opened.size = cut;
    return true;
}

// Whether the key line `write` is added as the file's last line, as the tail shows it: the file's only
// section ends the file with a key line (or is the file's first line alone), and the key stands in none
// of the tail's lines, and before them nowhere as `order` tells.
bool addsLastLine(const Head& head, const Tail& tail, const Assignment& write, KeyOrder& order) {
    std::string storage;
    const std::string_view firstText = detail::lineText(head.bytes, head.first, storage);
    if (detail::kindOf(firstText) != detail::LineKind::SectionHeader ||
        foldCase(detail::sectionNameOf(firstText)) != detail::lookupName(write.section) ||
        tail.lines.empty()) {
        return false;
    }
    const std::string key = detail::lookupName(write.key);
    for (auto line = tail.lines.rbegin(); line != tail.lines.rend(); ++line) {
        const std::string_view text = tail.readText(*line, storage);
        const detail::LineKind kind = detail::kindOf(text);
        if (kind == detail::LineKind::SectionHeader) {
            return tail.offsetOf(*line) == 0; // the first line: the whole section has been looked at
        }
        if (line == tail.lines.rbegin() && kind != detail::LineKind::KeyValue) {
            return false; // the key would go before the lines that end the file
        }
        if (kind == detail::LineKind::KeyValue) {
            const std::string_view name = detail::keyNameOf(text);
            if (!name.empty() && foldCase(name) == key) {
                return false; // its value is replaced in place
            }
        }
        if (!tail.fromFileStart() && !order.lineBefore(text)) {
            return false; // (a file seen whole needs no order)
        }
    }
    return order.noneEarlier();
}

// Appends `text` to the file; on a failure the file is cut back to its size before.
void appendBytes(const fs::path& file, OpenFile& opened, std::string_view text) {
    const int fd = opened.fd->get();
    if (!platform::writeAll(fd, text) || detail::currentDataSync()(fd) != 0) {
        // Back to the old size; should that fail too, the line stays and the error of the write is told.
        const int cutBack = ::ftruncate(fd, opened.size);
        static_cast<void>(cutBack);
        throw WriteError(file);
    }
}

} // namespace

void Store::appendString(const fs::path& file, std::string_view section, std::string_view key,
                         std::string_view value, KeyOrder& order, std::span<const std::string> tornLines) {
    const Assignment write{detail::normalizeName(section), detail::normalizeName(key),
                           detail::sanitizeValue(value)};
    const std::string line = detail::keyLineText(write.key, write.value);
    std::vector<std::string> torn(tornLines.begin(), tornLines.end());
    torn.push_back(line);

    OpenFile opened;
    if (openForAppend(file, opened) == Opened::Ready && opened.size > 0) {
        Head head;
        Tail tail;
        if (readHead(opened.fd->get(), opened.size, head) && readTail(opened.fd->get(), opened.size, tail)) {
            cutTornLine(file, opened, tail, torn);
            if (detail::readsAsWritten(write) && addsLastLine(head, tail, write, order)) {
                std::string text = tail.endsWithoutLineEnd() ? std::string(head.lineEnd) : std::string();
                text.append(line).append(head.lineEnd);
                appendBytes(file, opened, text);
                files_->forget(file);
                return;
            }
        }
    }
    opened.fd.reset();
    writeString(file, section, key, value);
}

bool endsWithLines(const fs::path& file, std::span<const std::string> lines) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false; // (a FIFO is never opened)
    }
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    Tail tail;
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !readTail(fd.get(), status.st_size, tail) || tail.lines.size() < lines.size()) {
        return false;
    }
    std::string storage;
    const std::size_t first = tail.lines.size() - lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (tail.readText(tail.lines[first + i], storage) != detail::trimLineEdges(lines[i])) {
            return false;
        }
    }
    return true;
}

void cutTornLastLine(const fs::path& file, std::span<const std::string> lines) {
    OpenFile opened;
    Tail tail;
    if (openForAppend(file, opened) == Opened::Ready && opened.size > 0 &&
        readTail(opened.fd->get(), opened.size, tail)) {
        cutTornLine(file, opened, tail, lines);
    }
}

} // namespace quendal::profile

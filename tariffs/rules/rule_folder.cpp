// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "rule_folder.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quendal::rules {
namespace {

// Closes a descriptor on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        // A failed open leaves a negative number here, which must not reach close.
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

  private:
    int fd_;
};

std::string openProblem(int error) {
    switch (error) {
    case ENOENT:
        return "ist nicht da (eine symbolische Verknüpfung ins Leere?)";
    case EACCES:
        return "darf nicht gelesen werden";
    default:
        return "kann nicht gelesen werden";
    }
}

// Either fills rule.text and sets rule.read, or leaves read false and puts the reason into
// rule.problem; text is not left half filled.
void readFile(const std::filesystem::path& file, RuleFileText& rule) {
    // O_PATH opens nothing: the file is looked at first and only a regular file is then opened.
    const Descriptor path(::open(file.c_str(), O_PATH | O_CLOEXEC));
    if (path.get() < 0) {
        // errno is read right after open, before another call can change it.
        rule.problem = openProblem(errno);
        return;
    }
    struct stat status {};
    if (::fstat(path.get(), &status) != 0) {
        rule.problem = "kann nicht gelesen werden";
        return;
    }
    if (!S_ISREG(status.st_mode)) {
        rule.problem = "ist keine gewöhnliche Datei";
        return;
    }
    if (static_cast<std::size_t>(status.st_size) > kMaxRuleFileSize) {
        rule.problem = "ist größer als 256 KiB";
        return;
    }
    // Opening the entry under /proc/self/fd reaches the very file that fstat looked at, even if
    // the name has meanwhile come to stand for another one.
    const std::string procPath = "/proc/self/fd/" + std::to_string(path.get());
    const Descriptor input(::open(procPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (input.get() < 0) {
        rule.problem = openProblem(errno);
        return;
    }
    // One byte more than allowed: a file that grew after fstat fills the buffer past the limit and
    // is refused below instead of being cut off.
    std::string text(kMaxRuleFileSize + 1, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = ::read(input.get(), text.data() + size, text.size() - size);
        // A signal broke in before any byte was read; the same read is tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            rule.problem = "kann nicht gelesen werden";
            return;
        }
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    if (size > kMaxRuleFileSize) {
        rule.problem = "ist größer als 256 KiB";
        return;
    }
    text.resize(size);
    rule.text = std::move(text);
    rule.read = true;
}

// The ending is compared byte by byte, so "tarif.RST" is left out.
bool isRuleFileName(const std::string& name) {
    return name.size() > 4 && name.ends_with(".rst") && !name.starts_with(".");
}

} // namespace

RuleFolder readRuleFolder(const std::filesystem::path& folder) {
    RuleFolder result;
    result.path = folder;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (!std::filesystem::exists(status)) {
        // result.state still holds its default, Missing.
        return result;
    }
    if (!std::filesystem::is_directory(status)) {
        result.state = RuleFolder::State::NotAFolder;
        return result;
    }
    std::vector<std::string> names;
    // A failed start or step sets error and ends the loop, so error has to be checked after it;
    // names gathered so far are then dropped.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (isRuleFileName(name)) {
            names.push_back(std::move(name));
        }
    }
    if (error) {
        result.state = RuleFolder::State::Unreadable;
        return result;
    }
    // A directory lists its entries in no promised order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    result.state = RuleFolder::State::Read;
    for (std::string& name : names) {
        RuleFileText file;
        file.fileName = std::move(name);
        // name has been moved from, so the path is built from file.fileName. A file that fails
        // stays in the list with its problem.
        readFile(folder / file.fileName, file);
        result.files.push_back(std::move(file));
    }
    return result;
}

} // namespace quendal::rules

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/port_holders.h"

#include "port/small_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quendal::port {
namespace {

// The executable's name, as /proc/<pid>/comm shows it. Two Quendals watching one port must not take each
// other's descriptors for holders: each would keep the port open for the other after the dialer left.
constexpr std::string_view kProgramName = "quendal";

// Appends the lock names of one device to `names`, which the caller shares between the configured
// and the resolved path, so a name that both yield is looked up once. A device serial/by-id/x
// below /dev gives "LCK..x" and "LCK..serial_by-id_x"; ttyS0 gives "LCK..ttyS0" twice and keeps
// one.
void addLockNames(const LinuxSystemPaths& paths, const std::filesystem::path& device,
                  std::vector<std::string>& names) {
    const auto add = [&names](std::string name) {
        // "LCK.." alone is 5 characters: a path without a last component would otherwise add that
        // bare prefix.
        if (name.size() > 5 && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(std::move(name));
        }
    };
    add("LCK.." + device.filename().string());
    // Compares the paths as text and follows no link, so a configured alias keeps its own name
    // here.
    const std::filesystem::path below =
        device.lexically_normal().lexically_relative(paths.dev.lexically_normal());
    const std::string relative = below.string();
    // The relative path is empty when none can be formed, "." for the directory itself and starts
    // with ".." for a device outside it; none of these has a second name.
    if (!relative.empty() && relative != "." && !relative.starts_with("..")) {
        std::string flat = relative;
        std::replace(flat.begin(), flat.end(), '/', '_');
        add("LCK.." + flat);
    }
}

// The process id in a lock file: ASCII digits (with blanks around them), or a binary int of 4 bytes.
std::optional<pid_t> lockOwner(const std::string& content) {
    const auto isText = [](unsigned char c) {
        return std::isdigit(c) != 0 || std::isspace(c) != 0;
    };
    // Four bytes can be either form: "123\n" is all digits and blanks and is read as text, while
    // one byte of another kind makes it a binary int, copied in the machine's byte order.
    if (content.size() == sizeof(std::int32_t) && !std::all_of(content.begin(), content.end(), isText)) {
        std::int32_t pid = 0;
        std::memcpy(&pid, content.data(), sizeof pid);
        return pid;
    }
    std::size_t first = 0;
    while (first < content.size() && std::isspace(static_cast<unsigned char>(content[first])) != 0) {
        ++first;
    }
    pid_t pid = 0;
    const char* begin = content.data() + first;
    const char* end = content.data() + content.size();
    // from_chars skips no blanks, hence the loop before it, and it stops at the first character
    // after the number: "   1234\n" gives 1234. Empty or blank content fails here.
    const auto [last, error] = std::from_chars(begin, end, pid);
    if (error != std::errc() || last == begin) {
        return std::nullopt;
    }
    return pid;
}

bool processAlive(pid_t pid) {
    if (pid <= 0 || pid == ::getpid()) {
        return false; // 0 and below would name process groups; Quendal holds no lock
    }
    // Signal 0 delivers nothing and only checks that the process exists; EPERM means that it does,
    // but belongs to another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// The device field of a /proc/locks entry, "MAJOR:MINOR:INODE" (hexadecimal, hexadecimal, decimal).
bool sameInode(std::string_view field, unsigned major, unsigned minor, ino_t inode) {
    const std::size_t first = field.find(':');
    // A missing first colon is passed on as npos, so the one check below covers fields with fewer
    // than two colons.
    const std::size_t second = first == std::string_view::npos ? first : field.find(':', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    unsigned fieldMajor = 0;
    unsigned fieldMinor = 0;
    unsigned long long fieldInode = 0;
    const char* text = field.data();
    const auto a = std::from_chars(text, text + first, fieldMajor, 16);
    const auto b = std::from_chars(text + first + 1, text + second, fieldMinor, 16);
    const auto c = std::from_chars(text + second + 1, text + field.size(), fieldInode);
    // Each part must be used up to its separator, so a word with stray characters never matches by
    // its beginning. "08:02:1234" matches major 8, minor 2, inode 1234.
    return a.ec == std::errc() && a.ptr == text + first && b.ec == std::errc() && b.ptr == text + second &&
           c.ec == std::errc() && c.ptr == text + field.size() && fieldMajor == major &&
           fieldMinor == minor && fieldInode == inode;
}

// all_of is true for an empty range, so the empty name is refused first. Entries of /proc such as
// "self" or "locks" fail on their letters.
bool isProcessId(const char* name) {
    return *name != '\0' &&
           std::all_of(name, name + std::strlen(name), [](char c) { return c >= '0' && c <= '9'; });
}

// Opens comm relative to the process's open directory, so the answer cannot come from a later
// process that got the same id. A name that cannot be read counts as another program's.
bool namedQuendal(int processDirectory) {
    char name[32] = {};
    const int fd = ::openat(processDirectory, "comm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const ssize_t n = ::read(fd, name, sizeof name - 1);
    ::close(fd);
    std::string_view comm(name, n > 0 ? static_cast<std::size_t>(n) : 0);
    if (comm.ends_with('\n')) {
        comm.remove_suffix(1);
    }
    return comm == kProgramName;
}

// Whether one of the descriptors in the fd directory of a process points at `device`.
bool hasOpen(int processDirectory, std::string_view device) {
    const int fdDirectory = ::openat(processDirectory, "fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDirectory < 0) {
        return false; // gone, or not ours to see
    }
    // On success the stream owns the descriptor and closedir closes it; only on failure is it
    // closed by hand. It stays usable for readlinkat until then.
    DIR* descriptors = ::fdopendir(fdDirectory);
    if (descriptors == nullptr) {
        ::close(fdDirectory);
        return false;
    }
    bool found = false;
    char target[4096];
    while (!found) {
        const dirent* entry = ::readdir(descriptors);
        if (entry == nullptr) {
            break;
        }
        // readlinkat writes no terminating zero, so the length comes from its result. "." and ".."
        // are no links and fail, which leaves `found` false.
        const ssize_t n = ::readlinkat(fdDirectory, entry->d_name, target, sizeof target);
        found = n > 0 && std::string_view(target, static_cast<std::size_t>(n)) == device;
    }
    ::closedir(descriptors);
    return found;
}

} // namespace

bool uucpLockHeld(const LinuxSystemPaths& paths, const std::vector<std::filesystem::path>& deviceNames) {
    std::vector<std::string> names;
    for (const std::filesystem::path& device : deviceNames) {
        if (!device.empty()) {
            addLockNames(paths, device, names);
        }
    }
    // Names are gathered before the search, so each directory is tried with the full list of both
    // paths.
    for (const std::filesystem::path* directory : {&paths.runLock, &paths.varLock}) {
        for (const std::string& name : names) {
            const std::optional<std::string> content = readSmallFile(*directory / name, 128);
            if (!content) {
                continue;
            }
            const std::optional<pid_t> owner = lockOwner(*content);
            // A lock file left behind by a process that has ended, or one without a readable id,
            // does not count, and the search goes on to the next name.
            if (owner && processAlive(*owner)) {
                return true;
            }
        }
    }
    return false;
}

// Tests every word of the table instead of counting columns, because entries that wait for a lock
// carry an extra "->" that shifts them. `fileSystem` is the device number of the file system that
// holds the node, not that of the serial port. An unreadable table counts as no lock.
bool deviceLocked(const std::filesystem::path& proc, dev_t fileSystem, ino_t inode) {
    const std::optional<std::string> table = readSmallFile(proc / "locks", 1 << 20);
    if (!table) {
        return false;
    }
    const unsigned major = ::major(fileSystem);
    const unsigned minor = ::minor(fileSystem);
    std::string_view rest = *table;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of(" \t\n");
        const std::string_view field = rest.substr(0, end);
        if (sameInode(field, major, minor, inode)) {
            return true;
        }
        // Drops one separator at a time; a run of blanks gives empty words, which sameInode
        // refuses.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return false;
}

bool openByAnotherProgram(const std::filesystem::path& proc, std::string_view device) {
    const int procDirectory = ::open(proc.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (procDirectory < 0) {
        return false;
    }
    DIR* processes = ::fdopendir(procDirectory);
    if (processes == nullptr) {
        ::close(procDirectory);
        return false;
    }
    const std::string self = std::to_string(::getpid());
    bool found = false;
    while (!found) {
        const dirent* entry = ::readdir(processes);
        if (entry == nullptr) {
            break;
        }
        // Quendal's own descriptors on the device must not count as a holder, so its own process
        // is passed over.
        if (!isProcessId(entry->d_name) || entry->d_name == self) {
            continue;
        }
        const int processDirectory =
            ::openat(procDirectory, entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A process may end between the listing and this open; it then holds nothing and the scan
        // goes on.
        if (processDirectory < 0) {
            continue;
        }
        // The name is read only for a process that has the device open. Another Quendal leaves
        // `found` false, so a real holder later in the list is still seen.
        found = hasOpen(processDirectory, device) && !namedQuendal(processDirectory);
        ::close(processDirectory);
    }
    ::closedir(processes);
    return found;
}

} // namespace quendal::port

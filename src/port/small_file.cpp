#include "port/small_file.h"

#include "store/regular_file.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::port {

std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::size_t limit) {
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
        return std::nullopt; // never opened: a serial device of that name would raise its lines
    }
    const store::FileDescriptor fd(store::openForReading(file));
    struct stat opened {};
    if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) {
        return std::nullopt;
    }
    std::string content;
    char buffer[4096];
    while (content.size() < limit) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    if (content.size() > limit) {
        content.resize(limit);
    }
    return content;
}

} // namespace quendal::port

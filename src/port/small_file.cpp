#include "port/small_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::port {

std::optional<std::string> readSmallFile(const std::filesystem::path& file, std::size_t limit) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::optional<std::string> content;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        content.emplace();
        char buffer[4096];
        while (content->size() < limit) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                content.reset();
                break;
            }
            if (n == 0) {
                break;
            }
            content->append(buffer, static_cast<std::size_t>(n));
        }
        if (content && content->size() > limit) {
            content->resize(limit);
        }
    }
    ::close(fd);
    return content;
}

} // namespace quendal::port

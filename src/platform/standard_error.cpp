#include "platform/standard_error.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace quendal::platform {

void writeStandardError(std::string_view text) {
    std::string line = "quendal: ";
    line += text;
    line += '\n';
    std::fflush(stderr);
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(STDERR_FILENO, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return;
        }
        written += static_cast<std::size_t>(n);
    }
}

} // namespace quendal::platform

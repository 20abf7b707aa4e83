#include "store/help_file.h"

#include "base/text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::store {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

HelpFile::State stateOfError(int error) {
    return error == ENOENT || error == ENOTDIR ? HelpFile::State::Missing : HelpFile::State::Unreadable;
}

// Reads at most `limit` bytes plus one, so that a file that grew past the limit is seen to be too large.
bool readAtMost(int fd, std::size_t limit, std::string& content) {
    char buffer[65536];
    while (content.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return true;
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return false;
}

} // namespace

HelpFile readHelpFile(const std::filesystem::path& file) {
    HelpFile result;
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0) {
        result.state = stateOfError(errno);
        return result;
    }
    result.state = HelpFile::State::Unreadable;
    if (!S_ISREG(named.st_mode) || static_cast<std::size_t>(named.st_size) > kMaxHelpFileSize) {
        return result;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        result.state = stateOfError(errno);
        return result;
    }
    struct stat opened {};
    std::string content;
    const bool read =
        ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && readAtMost(fd, kMaxHelpFileSize, content);
    ::close(fd);
    if (!read) {
        return result;
    }
    std::string_view page = content;
    if (page.starts_with(kByteOrderMark)) {
        page.remove_prefix(kByteOrderMark.size());
    }
    result.state = HelpFile::State::Read;
    result.text = decodeExternalText(page);
    return result;
}

std::string helpFileMissingText(const std::filesystem::path& file) {
    return "Die Hilfedatei\n" + file.string() + "\nwurde nicht gefunden.";
}

std::string helpFileUnreadableText(const std::filesystem::path& file) {
    return "Die Hilfedatei\n" + file.string() + "\nkann nicht gelesen werden.";
}

std::string helpTopicMissingText(const std::filesystem::path& file, std::string_view topic) {
    return "Das Hilfethema „" + std::string(topic) + "“ ist in der Hilfedatei\n" + file.string() +
           "\nnicht enthalten.";
}

} // namespace quendal::store

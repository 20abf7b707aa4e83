#include "store/holiday_list.h"

#include "base/text.h"
#include "store/date_text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::store {
namespace {

constexpr char kEndOfData = '\x1A'; // Ctrl-Z
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

bool readAll(int fd, std::string& content) {
    char buffer[65536];
    for (;;) {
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
}

HolidayFile::State stateOfError(int error) {
    return error == ENOENT || error == ENOTDIR ? HolidayFile::State::Missing : HolidayFile::State::Unreadable;
}

void addLine(std::vector<std::string>& lines, std::string_view bytes) {
    lines.push_back(leftCharacters(decodeExternalText(bytes), kMaxTextLength));
}

std::vector<std::string> splitLines(std::string_view data) {
    if (data.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        data.remove_prefix(kByteOrderMark.size());
    }
    if (const std::size_t end = data.find(kEndOfData); end != std::string_view::npos) {
        data = data.substr(0, end);
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < data.size()) {
        const std::size_t end = data.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            addLine(lines, data.substr(start));
            break;
        }
        addLine(lines, data.substr(start, end - start));
        start = end + 1;
        if (data[end] == '\r' && start < data.size() && data[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

} // namespace

HolidayFile readHolidayFile(const std::filesystem::path& file) {
    HolidayFile result;
    // Anything but a regular file is never opened (opening a serial device would raise its lines), and
    // the open does not block, should a FIFO take the file's place in between.
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0) {
        result.state = stateOfError(errno);
        return result;
    }
    if (!S_ISREG(named.st_mode)) {
        result.state = HolidayFile::State::Unreadable;
        return result;
    }
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) {
        result.state = stateOfError(errno);
        return result;
    }
    struct stat status {};
    std::string content;
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) || !readAll(fd.get(), content)) {
        result.state = HolidayFile::State::Unreadable;
        return result;
    }
    result.state = HolidayFile::State::Read;
    result.lines = splitLines(content);
    return result;
}

std::string holidayDateText(std::string_view item) {
    return leftCharacters(item, kHolidayDateLength);
}

std::optional<CalendarDate> readHolidayDate(std::string_view item, const platform::RegionalSettings& regional,
                                            int currentYear) {
    return parseShortDate(holidayDateText(item), regional, currentYear);
}

std::string invalidHolidayDateText(std::string_view item) {
    return "'" + holidayDateText(item) + "' ist kein gültiges Datum";
}

} // namespace quendal::store

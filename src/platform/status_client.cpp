// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/status_client.h"

#include "platform/instance_protocol.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace quendal::platform {
namespace {

namespace protocol = instance_protocol;
using Clock = std::chrono::steady_clock;

// A stream socket to the instance, read line by line.
class InstanceSocket {
  public:
    InstanceSocket() = default;
    // A copy would close the same descriptor a second time.
    InstanceSocket(const InstanceSocket&) = delete;
    InstanceSocket& operator=(const InstanceSocket&) = delete;
    ~InstanceSocket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    // Connects within the time; false when nobody serves the socket (no file, or one a crash left).
    bool connect(const std::filesystem::path& path, std::chrono::milliseconds timeout) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string& name = path.native();
        // sun_path must also hold the terminating zero, hence >=: with the 108 bytes Linux gives
        // it, 107 characters still fit. A longer path is turned down, not cut, since a cut one
        // would name another socket.
        if (name.empty() || name.size() >= sizeof address.sun_path) {
            return false;
        }
        std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
        // Kept in fd_ at once, so the destructor closes it also when the connect fails. A second
        // connect() on the same object would overwrite and leak it.
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) {
            return false;
        }
        // A connect to a socket whose queue is full waits, but no longer than the send timeout.
        timeval limit{};
        // Split into whole seconds and the rest in microseconds: 1500 ms gives 1 s and 500000 µs.
        limit.tv_sec = timeout.count() / 1000;
        limit.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        int result = 0;
        do {
            result = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        } while (result != 0 && errno == EINTR);
        return result == 0;
    }

    bool sendLine(std::string_view text) const {
        std::string line(text);
        line += '\n';
        std::string_view rest = line;
        while (!rest.empty()) {
            // MSG_NOSIGNAL turns a connection closed by the other side into an error return;
            // without it SIGPIPE would end the process by default. send may take only part of the
            // line, so the loop goes on with the rest.
            const ssize_t sent = ::send(fd_, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) {
                continue;
            }
            if (sent <= 0) {
                return false;
            }
            rest.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    enum class Read { Line, Ended, TimedOut, TooLong };
    // The next line without its line feed, waiting until the deadline (for ever without one).
    Read readLine(std::string& line, std::optional<Clock::time_point> deadline) {
        for (;;) {
            // One read can bring several lines. What follows the first line feed stays in buffer_
            // and serves the next call without waiting: after "a\nb\nc" two calls give "a" and
            // "b", and "c" waits for its line feed.
            if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
                line.assign(buffer_, 0, end);
                buffer_.erase(0, end + 1);
                return line.size() > protocol::kMaxStatusLength ? Read::TooLong : Read::Line;
            }
            // Bounds the memory a sender without line feeds can take: the buffer never holds more
            // than kMaxStatusLength plus one chunk. It is not emptied here, so the connection is
            // of no further use after this TooLong.
            if (buffer_.size() > protocol::kMaxStatusLength) {
                return Read::TooLong;
            }
            if (!waitForData(deadline)) {
                return Read::TimedOut;
            }
            char chunk[4096];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            // The other side has closed, or the read failed. A last line without its line feed is
            // dropped, not returned.
            if (n <= 0) {
                return Read::Ended;
            }
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

  private:
    // False when the deadline passed first.
    bool waitForData(std::optional<Clock::time_point> deadline) const {
        pollfd poller{fd_, POLLIN, 0};
        for (;;) {
            int timeout = -1;
            if (deadline) {
                // Worked out anew on each pass, so signals that interrupt poll do not lengthen the
                // wait. Rounding up matters below one millisecond: 0.4 ms left becomes 1, where
                // rounding down would give 0 and end the wait early.
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
                if (left.count() <= 0) {
                    return false;
                }
                timeout = static_cast<int>(left.count());
            }
            const int ready = ::poll(&poller, 1, timeout);
            if (ready > 0) {
                return true;
            }
            if (ready == 0 || errno != EINTR) {
                return ready != 0; // an error: the read that follows tells it as the end
            }
        }
    }

    int fd_ = -1;
    std::string buffer_;
};

// What one answer line says.
StatusAnswer answerOf(InstanceSocket::Read read, const std::string& line) {
    StatusAnswer answer;
    // Replaces the default NotRunning: by now a connection stood, so something serves the socket.
    // This stays the outcome for a timeout, an early end, an overlong line and a line of unknown
    // form.
    answer.outcome = StatusAnswer::Outcome::NoAnswer;
    if (read != InstanceSocket::Read::Line) {
        return answer;
    }
    if (line == protocol::kUnavailable) {
        answer.outcome = StatusAnswer::Outcome::Unavailable;
    } else if (line.starts_with(protocol::kStatusAnswerStart)) {
        answer.outcome = StatusAnswer::Outcome::Answered;
        answer.text = line.substr(protocol::kStatusAnswerStart.size());
    }
    return answer;
}

// Connects, sends the request and reads the first answer within the asking time.
StatusAnswer firstAnswer(InstanceSocket& socket, const std::filesystem::path& path,
                         std::string_view request) {
    const std::chrono::milliseconds timeout(protocol::kAskTimeoutMs);
    // Taken before the connect, so the time spent connecting comes off the wait for the answer.
    const Clock::time_point deadline = Clock::now() + timeout;
    if (!socket.connect(path, timeout)) {
        // A default StatusAnswer means NotRunning.
        return {};
    }
    if (!socket.sendLine(request)) {
        return {StatusAnswer::Outcome::NoAnswer, {}};
    }
    std::string line;
    const InstanceSocket::Read read = socket.readLine(line, deadline);
    return answerOf(read, line);
}

} // namespace

// Only the first answer has a time limit. It goes to onChange too, before the loop, and is what
// the function returns however the following ends. The call blocks its thread until then, with
// onChange running on it.
StatusAnswer followStatus(const std::filesystem::path& socket, SingleInstance::StatusFormat format,
                          const std::function<bool(const std::string&)>& onChange) {
    InstanceSocket connection;
    const bool json = format == SingleInstance::StatusFormat::Json;
    StatusAnswer answer = firstAnswer(connection, socket, json ? protocol::kFollowJson : protocol::kFollow);
    if (answer.outcome != StatusAnswer::Outcome::Answered || !onChange(answer.text)) {
        return answer;
    }
    std::string line;
    // No deadline, since a status may stay unchanged for any length of time. An ended connection
    // or an overlong line leaves the loop.
    while (connection.readLine(line, std::nullopt) == InstanceSocket::Read::Line) {
        const StatusAnswer next = answerOf(InstanceSocket::Read::Line, line);
        // A line that carries no status is passed over and the following goes on.
        if (next.outcome == StatusAnswer::Outcome::Answered && !onChange(next.text)) {
            break;
        }
    }
    return answer;
}

// The connection lives for this one question and closes on return.
StatusAnswer askForStatus(const std::filesystem::path& socket, SingleInstance::StatusFormat format) {
    InstanceSocket connection;
    return firstAnswer(connection, socket,
                       format == SingleInstance::StatusFormat::Json ? protocol::kStatusJson
                                                                    : protocol::kStatus);
}

} // namespace quendal::platform

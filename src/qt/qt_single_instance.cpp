// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/qt_single_instance.h"

#include "platform/instance_files.h"
#include "platform/instance_protocol.h"
#include "platform/standard_error.h"

#include <string_view>
#include <utility>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QTimer>

namespace quendal::qt {

namespace {

namespace protocol = platform::instance_protocol;

// The line break marks the end of a message for both sides, which wait for canReadLine(). Answers
// are compared with it, as askPrimary() leaves it on.
QByteArray line(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())) + '\n';
}

// Without the line break, for comparing with a trimmed request.
QByteArray bytes(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// A client that sends no complete request in this time, or more than a request's length without a line
// break, is dropped.
constexpr int idleClientTimeoutMs = 5000;

// The answer to a status request: one line, whatever the handler's text holds.
QByteArray statusAnswer(const std::optional<std::string>& status) {
    if (!status) {
        return line(protocol::kUnavailable);
    }
    QByteArray text = QByteArray::fromStdString(*status);
    // A line break inside the text would end the answer early at the client, which reads up to the
    // first one.
    text.replace('\n', ' ').replace('\r', ' ');
    return bytes(protocol::kStatusAnswerStart) + text + '\n';
}

} // namespace

QtSingleInstance::QtSingleInstance(const std::filesystem::path& programDirectory,
                                   const QString& runtimeDirectory)
    : QtSingleInstance(basePath(programDirectory, runtimeDirectory)) {}

// The members are initialised in the order of their declaration, so lockFilePath_ must stay
// declared before lock_, which is built from it. An empty base leaves both paths empty, which
// claim() and the asking methods test for.
QtSingleInstance::QtSingleInstance(const Base& base)
    : lockFilePath_(base.path.isEmpty() ? QString() : base.path + QStringLiteral(".lock")),
      serverPath_(base.path.isEmpty() ? QString() : base.path + QStringLiteral(".socket")),
      lock_(lockFilePath_), followers_([this](StatusFormat format) -> std::optional<QByteArray> {
          // The handler is looked up at each call, so it may be set after construction. Without a
          // status the followers get nothing rather than the line "unavailable".
          std::optional<std::string> status = statusHandler_ ? statusHandler_(format) : std::nullopt;
          return status ? std::optional(statusAnswer(status)) : std::nullopt;
      }) {
    // Only the process id decides whether a lock is stale, never the lock's age: the primary instance
    // holds its lock for as long as it runs.
    lock_.setStaleLockTime(0);
    // Restricts the socket to the same user; it has to be set before listen() to take effect.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { acceptConnections(); });
}

QtSingleInstance::Base QtSingleInstance::basePath(const std::filesystem::path& programDirectory,
                                                  const QString& runtimeDirectory) {
    const QString directory = runtimeDirectory.isEmpty() ? defaultRuntimeDirectory() : runtimeDirectory;
    if (directory.isEmpty()) {
        return {};
    }
    // With the directory /run/user/1000 and the instance name x the files become
    // /run/user/1000/x.lock and /run/user/1000/x.socket.
    return {directory + QLatin1Char('/') + instanceName(programDirectory)};
}

QtSingleInstance::~QtSingleInstance() {
    release();
}

void QtSingleInstance::release() {
    followers_.endAll();
    // The socket is closed while the lock is still held. After an unlock a new instance could
    // already listen under the same name, and closing here would then remove its socket file.
    server_.close();
    // False after an unguarded start and after an earlier release(), so a second call from the
    // destructor does no harm.
    if (claimed_) {
        lock_.unlock();
        claimed_ = false;
    }
}

QString QtSingleInstance::instanceName(const std::filesystem::path& programDirectory) {
    return QString::fromStdString(platform::instanceName(programDirectory));
}

QString QtSingleInstance::defaultRuntimeDirectory() {
    return QString::fromLocal8Bit(platform::defaultRuntimeDirectory().c_str());
}

// False means only that another instance holds the lock. True does not prove that this one holds
// it: when the lock cannot be used at all, the program runs unguarded and claimed_ stays false.
bool QtSingleInstance::claim() {
    if (claimed_) {
        return true;
    }
    if (lockFilePath_.isEmpty()) {
        // Without a safe runtime directory there is nothing to guard with: run unguarded.
        platform::writeStandardError(
            "Kein sicheres Laufzeitverzeichnis für die Sperre gegen einen zweiten Start; "
            "Quendal läuft ohne sie.");
        return true;
    }
    // With a timeout of 0 the attempt does not wait for a running instance to end.
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError) {
            return false;
        }
        platform::writeStandardError("Kann die Sperrdatei " + lockFilePath_.toStdString() +
                                     " nicht anlegen; Quendal läuft ohne Sperre gegen einen zweiten Start.");
        return true;
    }
    // Set before listening, so that release() gives the lock back even when the socket cannot be
    // opened; that failure does not undo the claim.
    claimed_ = true;
    // The lock is ours, so a socket under our name is a leftover of a crashed instance.
    QLocalServer::removeServer(serverPath_);
    if (!server_.listen(serverPath_)) {
        platform::writeStandardError("Kann den Socket " + serverPath_.toStdString() + " nicht öffnen (" +
                                     server_.errorString().toStdString() +
                                     "); ein zweiter Start findet Quendal nicht.");
    }
    return true;
}

void QtSingleInstance::setRaiseHandler(std::function<bool()> handler) {
    raiseHandler_ = std::move(handler);
}

void QtSingleInstance::setStatusHandler(std::function<std::optional<std::string>(StatusFormat)> handler) {
    statusHandler_ = std::move(handler);
}

// Every request is answered at once, on the user-interface thread, without waiting for anything: the
// status is a few texts made from the meter's state.
void QtSingleInstance::acceptConnections() {
    // One signal may stand for several waiting connections, so all of them are taken.
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // As a child of the socket the timer goes with it, and the abort at its timeout leads
        // through disconnected to deleteLater.
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        QObject::connect(idle, &QTimer::timeout, socket, &QLocalSocket::abort);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, idle] {
            // Several requests that arrive together are answered in order; an incomplete line
            // stays buffered until more data comes.
            while (socket->canReadLine()) {
                const QByteArray request =
                    socket->readLine(static_cast<qint64>(protocol::kMaxRequestLength) + 1).trimmed();
                if (request == bytes(protocol::kRaise)) {
                    // The handler runs even when the answer will be "windowless". Without a
                    // handler the answer is "hidden".
                    const bool raised = raiseHandler_ && raiseHandler_();
                    socket->write(line(windowless_ ? protocol::kWindowless
                                       : raised    ? protocol::kRaised
                                                   : protocol::kHidden));
                } else if (request == bytes(protocol::kStatus) || request == bytes(protocol::kStatusJson)) {
                    const StatusFormat format =
                        request == bytes(protocol::kStatusJson) ? StatusFormat::Json : StatusFormat::Line;
                    socket->write(statusAnswer(statusHandler_ ? statusHandler_(format) : std::nullopt));
                } else if (request == bytes(protocol::kFollow) || request == bytes(protocol::kFollowJson)) {
                    const StatusFormat format =
                        request == bytes(protocol::kFollowJson) ? StatusFormat::Json : StatusFormat::Line;
                    // Fetched once, so that the client's first answer and the one handed to
                    // followers_ are the same. Without a status the client hears "unavailable",
                    // does not become a follower and stays under the timer.
                    const std::optional<std::string> status =
                        statusHandler_ ? statusHandler_(format) : std::nullopt;
                    socket->write(statusAnswer(status));
                    if (status) {
                        // A follower stays for as long as it listens; it sends nothing more.
                        idle->stop();
                        followers_.add(socket, format, statusAnswer(status));
                    }
                }
            }
            // What is left after the loop is a line without its end; this bound keeps it from
            // growing on and on.
            if (socket->bytesAvailable() > static_cast<qint64>(protocol::kMaxRequestLength)) {
                socket->abort();
            }
        });
        // Counts from the connection, and no request restarts it. Only a successful follow request
        // stops it, so other clients are cut off after 5000 ms even if they were answered.
        idle->start(idleClientTimeoutMs);
    }
}

platform::SingleInstance::RaiseResult QtSingleInstance::askPrimaryToRaise() {
    // No server and no answer in time both become an empty text here, which matches no answer and
    // ends as NotFound.
    const QByteArray answer = askPrimary(bytes(protocol::kRaise)).value_or(QByteArray());
    if (answer == line(protocol::kRaised)) {
        return RaiseResult::Raised;
    }
    if (answer == line(protocol::kHidden)) {
        return RaiseResult::Hidden;
    }
    if (answer == line(protocol::kWindowless)) {
        return RaiseResult::Windowless;
    }
    return RaiseResult::NotFound;
}

QtSingleInstance::StatusAnswer QtSingleInstance::askPrimaryForStatus(StatusFormat format) const {
    return serverPath_.isEmpty() ? StatusAnswer{} : platform::askForStatus(serverPath_.toStdString(), format);
}

std::optional<QByteArray> QtSingleInstance::askPrimary(const QByteArray& request) const {
    if (serverPath_.isEmpty()) {
        return std::nullopt;
    }
    // One deadline covers connecting and all reading, so the waits together keep to the asking
    // time instead of each having it anew.
    const QDeadlineTimer deadline(protocol::kAskTimeoutMs);
    QLocalSocket socket;
    socket.connectToServer(serverPath_);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
        return std::nullopt;
    }
    socket.write(request + '\n');
    const auto maxAnswerLength = static_cast<qint64>(protocol::kMaxRequestLength);
    while (!socket.canReadLine() && socket.bytesAvailable() <= maxAnswerLength) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            // Empty but not nullopt: the connection was made, yet no full line came.
            return QByteArray();
        }
    }
    // One byte more than the limit leaves room for the line break of an answer of full length.
    QByteArray answer = socket.readLine(maxAnswerLength + 1);
    socket.abort();
    return answer;
}

} // namespace quendal::qt

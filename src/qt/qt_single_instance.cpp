// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/qt_single_instance.h"

#include "platform/standard_error.h"
#include "platform/user_directories.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QTimer>

namespace quendal::qt {

namespace {

const QByteArray raiseRequest = QByteArrayLiteral("raise");
const QByteArray raisedAnswer = QByteArrayLiteral("raised\n");
const QByteArray hiddenAnswer = QByteArrayLiteral("hidden\n");
const QByteArray statusRequest = QByteArrayLiteral("status");
const QByteArray statusJsonRequest = QByteArrayLiteral("status json");
const QByteArray statusAnswerStart = QByteArrayLiteral("status ");
const QByteArray unavailableAnswer = QByteArrayLiteral("unavailable\n");

constexpr int askTimeoutMs = 2000;
// A client that sends no complete request in this time, or more than this many bytes without a line
// break, is dropped.
constexpr int idleClientTimeoutMs = 5000;
constexpr qint64 maxLineLength = 64;
// A status answer longer than this is no answer of ours (its texts are at most 255 characters each).
constexpr qint64 maxStatusLength = qint64{64} * 1024;

// The answer to a status request: one line, whatever the handler's text holds.
QByteArray statusAnswer(const std::optional<std::string>& status) {
    if (!status) {
        return unavailableAnswer;
    }
    QByteArray line = QByteArray::fromStdString(*status);
    line.replace('\n', ' ').replace('\r', ' ');
    return statusAnswerStart + line + '\n';
}

std::filesystem::path canonicalDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::canonical(directory, error);
    if (error) {
        canonical = std::filesystem::absolute(directory, error).lexically_normal();
    }
    return canonical;
}

// The session's runtime directory where systemd makes one, even when the variable is not set.
QString userRuntimeDirectory() {
    const QByteArray path = QByteArrayLiteral("/run/user/") + QByteArray::number(::getuid());
    return platform::isPrivateDirectory(path.toStdString()) ? QString::fromLocal8Bit(path) : QString();
}

// A private directory below /tmp, created when missing.
QString privateTemporaryDirectory() {
    const QByteArray path = QByteArrayLiteral("/tmp/quendal-") + QByteArray::number(::getuid());
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        return {};
    }
    return platform::isPrivateDirectory(path.toStdString()) ? QString::fromLocal8Bit(path) : QString();
}

} // namespace

QtSingleInstance::QtSingleInstance(const std::filesystem::path& programDirectory,
                                   const QString& runtimeDirectory)
    : QtSingleInstance(basePath(programDirectory, runtimeDirectory)) {}

QtSingleInstance::QtSingleInstance(const Base& base)
    : lockFilePath_(base.path.isEmpty() ? QString() : base.path + QStringLiteral(".lock")),
      serverPath_(base.path.isEmpty() ? QString() : base.path + QStringLiteral(".socket")),
      lock_(lockFilePath_) {
    // Only the process id decides whether a lock is stale, never the lock's age: the primary instance
    // holds its lock for as long as it runs.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { acceptConnections(); });
}

QtSingleInstance::Base QtSingleInstance::basePath(const std::filesystem::path& programDirectory,
                                                  const QString& runtimeDirectory) {
    const QString directory = runtimeDirectory.isEmpty() ? defaultRuntimeDirectory() : runtimeDirectory;
    if (directory.isEmpty()) {
        return {};
    }
    return {directory + QLatin1Char('/') + instanceName(programDirectory)};
}

QtSingleInstance::~QtSingleInstance() {
    release();
}

void QtSingleInstance::release() {
    server_.close();
    if (claimed_) {
        lock_.unlock();
        claimed_ = false;
    }
}

QString QtSingleInstance::instanceName(const std::filesystem::path& programDirectory) {
    const std::string path = canonicalDirectory(programDirectory).string();
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(path), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return QStringLiteral("quendal-") + QString::fromLatin1(digest);
}

// Chosen here rather than by QStandardPaths, which warns on standard error without the variable. The
// variable is taken only when it names the user's private directory: in a directory that others may enter
// or write (a shared 1777 one, a mistyped path) their lock and socket would stand under our names, and a
// start would take their instance for ours.
QString QtSingleInstance::defaultRuntimeDirectory() {
    QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && platform::isPrivateDirectory(xdg.toStdString())) {
        return xdg;
    }
    if (QString runtime = userRuntimeDirectory(); !runtime.isEmpty()) {
        return runtime;
    }
    return privateTemporaryDirectory();
}

void QtSingleInstance::provideRuntimeDirectory() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    if (const QString directory = defaultRuntimeDirectory(); !directory.isEmpty()) {
        qputenv("XDG_RUNTIME_DIR", directory.toLocal8Bit());
    }
}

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
    if (!lock_.tryLock(0)) {
        if (lock_.error() == QLockFile::LockFailedError) {
            return false;
        }
        platform::writeStandardError("Kann die Sperrdatei " + lockFilePath_.toStdString() +
                                     " nicht anlegen; Quendal läuft ohne Sperre gegen einen zweiten Start.");
        return true;
    }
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
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray request = socket->readLine(maxLineLength + 1).trimmed();
                if (request == raiseRequest) {
                    const bool raised = raiseHandler_ && raiseHandler_();
                    socket->write(raised ? raisedAnswer : hiddenAnswer);
                } else if (request == statusRequest || request == statusJsonRequest) {
                    const StatusFormat format =
                        request == statusJsonRequest ? StatusFormat::Json : StatusFormat::Line;
                    socket->write(statusAnswer(statusHandler_ ? statusHandler_(format) : std::nullopt));
                }
            }
            if (socket->bytesAvailable() > maxLineLength) {
                socket->abort();
            }
        });
        auto* idle = new QTimer(socket);
        idle->setSingleShot(true);
        QObject::connect(idle, &QTimer::timeout, socket, &QLocalSocket::abort);
        idle->start(idleClientTimeoutMs);
    }
}

platform::SingleInstance::RaiseResult QtSingleInstance::askPrimaryToRaise() {
    const QByteArray answer = askPrimary(raiseRequest, maxLineLength).value_or(QByteArray());
    if (answer == raisedAnswer) {
        return RaiseResult::Raised;
    }
    if (answer == hiddenAnswer) {
        return RaiseResult::Hidden;
    }
    return RaiseResult::NotFound;
}

QtSingleInstance::StatusAnswer QtSingleInstance::askPrimaryForStatus(StatusFormat format) const {
    StatusAnswer result;
    const std::optional<QByteArray> answer =
        askPrimary(format == StatusFormat::Json ? statusJsonRequest : statusRequest, maxStatusLength);
    if (!answer) {
        return result; // no socket, or one left by a crash that nobody serves
    }
    result.outcome = StatusAnswer::Outcome::NoAnswer;
    if (*answer == unavailableAnswer) {
        result.outcome = StatusAnswer::Outcome::Unavailable;
    } else if (answer->startsWith(statusAnswerStart) && answer->endsWith('\n')) {
        result.outcome = StatusAnswer::Outcome::Answered;
        result.text = answer->mid(statusAnswerStart.size(), answer->size() - statusAnswerStart.size() - 1)
                          .toStdString();
    }
    return result;
}

std::optional<QByteArray> QtSingleInstance::askPrimary(const QByteArray& request,
                                                       qint64 maxAnswerLength) const {
    if (serverPath_.isEmpty()) {
        return std::nullopt;
    }
    const QDeadlineTimer deadline(askTimeoutMs);
    QLocalSocket socket;
    socket.connectToServer(serverPath_);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
        return std::nullopt;
    }
    socket.write(request + '\n');
    while (!socket.canReadLine() && socket.bytesAvailable() <= maxAnswerLength) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return QByteArray();
        }
    }
    QByteArray answer = socket.readLine(maxAnswerLength + 1);
    socket.abort();
    return answer;
}

} // namespace quendal::qt

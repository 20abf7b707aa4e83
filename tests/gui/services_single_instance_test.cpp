// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One instance per program directory: claiming, asking the primary instance, and what a crashed instance
// leaves behind.

#include "qt/qt_single_instance.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTest>
#include <QThread>

namespace quendal::qt {
namespace {

using RaiseResult = platform::SingleInstance::RaiseResult;

// Runs work on another thread while this thread's event loop serves the primary instance.
template <typename Work> auto onAnotherThread(Work work) {
    // Empty until the work has returned, so the result type needs no default constructor.
    std::optional<decltype(work())> result;
    std::atomic<bool> done = false;
    const std::unique_ptr<QThread> thread(QThread::create([&] {
        result = work();
        done = true;
    }));
    thread->start();
    // qWaitFor keeps delivering events while it waits. Plain blocking here would leave the worker
    // waiting for an answer that this thread's server could never give.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 10000));
    // Joined even after a timeout, because the thread uses the local variables above by reference.
    // The join also makes the result readable here.
    thread->wait();
    return *result;
}

RaiseResult askFromAnotherThread(QtSingleInstance& asker) {
    return onAnotherThread([&asker] { return asker.askPrimaryToRaise(); });
}

// A process id that no process has: a child that has ended and been reaped.
pid_t deadProcessId() {
    // An ended child keeps its process id until its parent has waited for it, so the id is free
    // only after waitpid. The child leaves through _exit, which skips the exit handlers and
    // buffered output copied from the test process.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

class ServicesSingleInstance : public ::testing::Test {
  protected:
    // All instances of a test share one runtime directory, so those of the same program directory
    // meet at the same lock and socket. Several objects in this process play the part of several
    // program starts.
    std::unique_ptr<QtSingleInstance> instance(const testing::TempDir& programDirectory) {
        return std::make_unique<QtSingleInstance>(programDirectory.path(),
                                                  QString::fromStdString(runtime_.path().string()));
    }

    testing::TempDir runtime_;
    testing::TempDir program_;
    testing::TempDir otherProgram_;
};

TEST_F(ServicesSingleInstance, OneClaimPerProgramDirectory) {
    const auto first = instance(program_);
    const auto second = instance(program_);
    const auto other = instance(otherProgram_);

    EXPECT_TRUE(first->claim());
    EXPECT_FALSE(second->claim());
    // The runtime directory is shared, so only the program directory keeps this claim apart from
    // the first.
    EXPECT_TRUE(other->claim());
    EXPECT_NE(first->serverPath(), other->serverPath());
}

TEST_F(ServicesSingleInstance, TheSameDirectoryByAnotherPathIsTheSameInstance) {
    const std::filesystem::path link = otherProgram_ / "link";
    std::filesystem::create_directory_symlink(program_.path(), link);
    EXPECT_EQ(QtSingleInstance::instanceName(program_.path()), QtSingleInstance::instanceName(link));
    // The path gains "/./" at its end and still has to give the same name, so the spelling of a
    // directory does not matter.
    EXPECT_EQ(QtSingleInstance::instanceName(program_.path()),
              QtSingleInstance::instanceName(program_.path() / "." / ""));
    // Sixteen hexadecimal digits whatever the directory: a long program path does not lengthen the
    // name.
    EXPECT_TRUE(QtSingleInstance::instanceName(program_.path())
                    .contains(QRegularExpression("^quendal-[0-9a-f]{16}$")));
}

TEST_F(ServicesSingleInstance, PrimaryAnswersFromItsRaiseHandler) {
    const auto primary = instance(program_);
    ASSERT_TRUE(primary->claim());
    const auto later = instance(program_);
    ASSERT_FALSE(later->claim());

    // Hidden and not NotFound: the primary was reached, it merely has nothing to raise.
    EXPECT_EQ(askFromAnotherThread(*later), RaiseResult::Hidden) << "no handler yet";

    int calls = 0;
    bool visible = true;
    // The handler runs in this thread while qWaitFor processes events, and the asking thread has
    // been joined before the test goes on, so the plain variables need no lock.
    primary->setRaiseHandler([&] {
        ++calls;
        return visible;
    });
    EXPECT_EQ(askFromAnotherThread(*later), RaiseResult::Raised);
    visible = false;
    EXPECT_EQ(askFromAnotherThread(*later), RaiseResult::Hidden);
    EXPECT_EQ(calls, 2);

    // Set back to visible, the handler would answer Raised; the windowless answer has to win over
    // it.
    primary->answerRaiseAsWindowless();
    visible = true;
    EXPECT_EQ(askFromAnotherThread(*later), RaiseResult::Windowless) << "a meter without windows raises none";
}

TEST_F(ServicesSingleInstance, NobodyServingIsNotFound) {
    const auto lonely = instance(program_);
    // Asked directly from this thread, as there is no server here whose events would have to be
    // processed.
    EXPECT_EQ(lonely->askPrimaryToRaise(), RaiseResult::NotFound);
}

TEST_F(ServicesSingleInstance, ServerIgnoresUnknownRequests) {
    const auto primary = instance(program_);
    ASSERT_TRUE(primary->claim());
    primary->setRaiseHandler([] { return true; });

    const QString path = primary->serverPath();
    // The socket is created inside the work because a QLocalSocket belongs to the thread that
    // makes it. Only the path is handed over, by copy.
    const QByteArray answer = onAnotherThread([path] {
        QLocalSocket socket;
        socket.connectToServer(path);
        if (!socket.waitForConnected(5000)) {
            return QByteArray("no connection");
        }
        // Both requests go out in one write. The unknown one must neither be answered nor end the
        // connection, or "raise" behind it would be lost.
        socket.write("hello\nraise\n");
        // Ends with a whole line, or when five seconds bring nothing new or the connection closes.
        while (!socket.canReadLine() && socket.waitForReadyRead(5000)) {
        }
        // Everything received is compared, so an extra reply to "hello" would show up before
        // "raised".
        return socket.readAll();
    });
    EXPECT_EQ(answer, "raised\n");
}

// A server under the primary's name that is not a Quendal instance.
class ForeignServer {
  public:
    ForeignServer(const QString& path, QByteArray answer) : answer_(std::move(answer)) {
        QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
            QLocalSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                // The request is read and thrown away: the answer is the same whatever was asked.
                socket->readAll();
                if (answer_.isEmpty()) {
                    // Without an answer to give, the server hangs up, which tests a connection
                    // that ends in silence.
                    socket->disconnectFromServer();
                } else {
                    socket->write(answer_);
                }
            });
        });
        // A fatal assertion cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(server_.listen(path));
    }

  private:
    // Declared before the server and so destroyed after it: the connections that read the answer
    // are gone by then.
    QByteArray answer_;
    QLocalServer server_;
};

TEST_F(ServicesSingleInstance, AnyOtherAnswerIsNotFound) {
    const auto later = instance(program_);
    // "raisedhidden" begins with a valid answer, so the whole line has to match and not just its
    // start.
    for (const QByteArray& answer : {QByteArray("yes\n"), QByteArray("raisedhidden\n"), QByteArray()}) {
        SCOPED_TRACE(answer.toStdString());
        // Destroyed at the end of each round, which frees the path for the next server.
        const ForeignServer server(later->serverPath(), answer);
        EXPECT_EQ(askFromAnotherThread(*later), RaiseResult::NotFound);
    }
}

using StatusFormat = platform::SingleInstance::StatusFormat;
using StatusOutcome = QtSingleInstance::StatusAnswer::Outcome;

QtSingleInstance::StatusAnswer askStatusFromAnotherThread(const QtSingleInstance& asker,
                                                          StatusFormat format) {
    return onAnotherThread([&asker, format] { return asker.askPrimaryForStatus(format); });
}

TEST_F(ServicesSingleInstance, PrimaryAnswersStatusFromItsHandler) {
    const auto primary = instance(program_);
    ASSERT_TRUE(primary->claim());
    const auto asker = instance(program_);

    // Unavailable tells a primary that was reached but has no status from NotRunning, where there
    // is none, and NoAnswer, where the reply is of no use.
    EXPECT_EQ(askStatusFromAnotherThread(*asker, StatusFormat::Line).outcome, StatusOutcome::Unavailable)
        << "no handler yet";
    std::vector<StatusFormat> asked;
    std::optional<std::string> status;
    // Captures status by reference, so the assignments below change what the next request gets.
    // While it is nullopt the primary answers Unavailable.
    primary->setStatusHandler([&](StatusFormat format) {
        asked.push_back(format);
        return status;
    });
    EXPECT_EQ(askStatusFromAnotherThread(*asker, StatusFormat::Line).outcome, StatusOutcome::Unavailable)
        << "the program has no status yet";

    status = "Offline  Gesamt DM  12,60 seit 01.12.26";
    const QtSingleInstance::StatusAnswer line = askStatusFromAnotherThread(*asker, StatusFormat::Line);
    EXPECT_EQ(line.outcome, StatusOutcome::Answered);
    EXPECT_EQ(line.text, *status);
    status = "{\"state\":\n\"offline\"}"; // a line break would end the answer early
    const QtSingleInstance::StatusAnswer json = askStatusFromAnotherThread(*asker, StatusFormat::Json);
    EXPECT_EQ(json.outcome, StatusOutcome::Answered);
    // The line break inside the text has become a blank, which JSON allows between a key's colon
    // and its value.
    EXPECT_EQ(json.text, "{\"state\": \"offline\"}");
    // The request made before the handler was set is not among them: two for the line, one for
    // JSON.
    EXPECT_EQ(asked, (std::vector<StatusFormat>{StatusFormat::Line, StatusFormat::Line, StatusFormat::Json}));
}

TEST_F(ServicesSingleInstance, StatusWithoutAnInstanceOrFromAnotherServer) {
    const auto asker = instance(program_);
    EXPECT_EQ(asker->askPrimaryForStatus(StatusFormat::Line).outcome, StatusOutcome::NotRunning);
    // "raised" is a proper answer to the other request, but not to this one.
    for (const QByteArray& answer : {QByteArray("raised\n"), QByteArray("Status Offline\n"), QByteArray()}) {
        SCOPED_TRACE(answer.toStdString());
        const ForeignServer server(asker->serverPath(), answer);
        EXPECT_EQ(askStatusFromAnotherThread(*asker, StatusFormat::Line).outcome, StatusOutcome::NoAnswer);
    }
}

// Writes a lock file as QLockFile writes it: process id, program name, host name.
void writeLockFile(const QString& path, qint64 pid, const QString& program) {
    std::ofstream out(path.toStdString(), std::ios::trunc);
    // The host name has to be this machine's, since QLockFile looks the process id up only for a
    // lock made on the same host.
    out << pid << '\n' << program.toStdString() << '\n' << QSysInfo::machineHostName().toStdString() << '\n';
}

TEST_F(ServicesSingleInstance, LockOfADeadProcessDoesNotBlock) {
    const auto starting = instance(program_);
    writeLockFile(starting->lockFilePath(), deadProcessId(), QStringLiteral("quendal"));

    EXPECT_TRUE(starting->claim());
    const auto later = instance(program_);
    EXPECT_FALSE(later->claim());
    // An answer at all shows that the claim also started the server, not only that it took over
    // the lock.
    EXPECT_EQ(askFromAnotherThread(*later), RaiseResult::Hidden);
}

TEST_F(ServicesSingleInstance, LockOfALiveProcessBlocksHoweverOld) {
    const auto starting = instance(program_);
    // The name must be that of the running test program: QLockFile also compares it with the
    // process's real name and would take a mismatch for a reused id.
    writeLockFile(starting->lockFilePath(), QCoreApplication::applicationPid(),
                  QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // QLockFile can judge a lock stale by its age as well. A day-old file shows that age alone
    // does not free it while the process lives.
    std::filesystem::last_write_time(starting->lockFilePath().toStdString(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));

    EXPECT_FALSE(starting->claim());
}

TEST_F(ServicesSingleInstance, SocketLeftByACrashDoesNotBlock) {
    const auto starting = instance(program_);
    // A bound socket nobody listens on any more, as a killed instance leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Zeroed, so that the path copied in below is terminated: copy() writes no null byte, and the
    // length check leaves room for one.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = starting->serverPath().toStdString();
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    path.copy(static_cast<char*>(address.sun_path), path.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    // Closing the descriptor does not remove the file that bind created; without the file the rest
    // would test nothing.
    ASSERT_TRUE(QFileInfo::exists(starting->serverPath()));
    EXPECT_EQ(starting->askPrimaryForStatus(platform::SingleInstance::StatusFormat::Line).outcome,
              QtSingleInstance::StatusAnswer::Outcome::NotRunning);

    // Binding to a path that already exists fails, so the claim has to clear the leftover file
    // before it can listen.
    EXPECT_TRUE(starting->claim());
    starting->setRaiseHandler([] { return true; });
    const auto later = instance(program_);
    EXPECT_EQ(askFromAnotherThread(*later), RaiseResult::Raised);
}

TEST_F(ServicesSingleInstance, EndOfThePrimaryReleasesLockAndSocket) {
    auto primary = instance(program_);
    ASSERT_TRUE(primary->claim());
    // Both paths are copied now, since the object that gives them is destroyed before they are
    // checked.
    const QString lock = primary->lockFilePath();
    const QString socket = primary->serverPath();
    primary.reset();

    EXPECT_FALSE(QFileInfo::exists(lock));
    EXPECT_FALSE(QFileInfo::exists(socket));
    EXPECT_TRUE(instance(program_)->claim());
}

// The flags of the descriptor this process holds on a file; nullopt when it holds none.
std::optional<unsigned long> descriptorFlags(const QString& file) {
    // Each entry is a symbolic link named by the descriptor's number and pointing at what is open.
    // System adds the links whose targets are not regular files.
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
        if (QFileInfo(fds.filePath(fd)).symLinkTarget() != file) {
            continue;
        }
        std::ifstream info("/proc/self/fdinfo/" + fd.toStdString());
        std::string key;
        std::string value;
        while (info >> key >> value) {
            if (key == "flags:") {
                // The kernel prints the flags in octal, hence base 8: "02000000" is bit 19.
                return std::stoul(value, nullptr, 8);
            }
        }
    }
    return std::nullopt;
}

TEST_F(ServicesSingleInstance, LockFileIsClosedOnExec) {
    const auto primary = instance(program_);
    ASSERT_TRUE(primary->claim());
    const std::optional<unsigned long> flags = descriptorFlags(primary->lockFilePath());
    // Checked first, because the next line reads the value.
    ASSERT_TRUE(flags.has_value()) << "the lock file is held open";
    // Without this flag a program started by the primary would inherit the open lock file.
    EXPECT_NE(*flags & 02000000UL, 0UL) << "O_CLOEXEC";
}

// XDG_RUNTIME_DIR is taken only when it is the user's own directory and closed to others; otherwise, as
// without the variable, the checked fallback.
TEST(ServicesSingleInstanceDirectory, RuntimeDirectoryFromXdgOnlyWhenItIsPrivate) {
    testing::TempDir runtime;
    // Puts the variable back at the end of the test, also after the direct changes further down.
    const testing::ScopedEnvironment variable("XDG_RUNTIME_DIR", runtime.path().string());
    ::chmod(runtime.path().c_str(), 0700);
    EXPECT_EQ(QtSingleInstance::defaultRuntimeDirectory(), QString::fromStdString(runtime.path().string()));
    const QString uid = QString::number(::getuid());
    // Two places are accepted because not every system has a directory for the user under
    // /run/user.
    const auto isFallback = [&uid](const QString& directory) {
        return directory == "/run/user/" + uid || directory == "/tmp/quendal-" + uid;
    };

    testing::TempDir others;
    std::filesystem::create_directory(others / "shared");
    ::chmod((others / "shared").c_str(), 01777);
    std::filesystem::create_directory(others / "readable");
    ::chmod((others / "readable").c_str(), 0755);
    // The target is the very directory accepted above, so only being a link can rule this one out.
    std::filesystem::create_symlink(runtime.path(), others / "link");
    struct Case {
        const char* name;
        std::filesystem::path directory;
    };
    std::vector<Case> cases = {{"missing", runtime / "missing"},
                               {"shared, mode 1777", others / "shared"},
                               {"readable by others, mode 0755", others / "readable"},
                               {"a symbolic link to a private directory", others / "link"}};
    if (::geteuid() == 0) { // another user's private directory: only root can make one here
        // The mode is as strict as in the accepted case, which leaves the owner as the only reason
        // to refuse it.
        std::filesystem::create_directory(others / "foreign");
        ::chmod((others / "foreign").c_str(), 0700);
        ASSERT_EQ(::chown((others / "foreign").c_str(), 4242, 4242), 0);
        cases.push_back({"another user's, mode 0700", others / "foreign"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(c.directory.string()));
        const QString fallback = QtSingleInstance::defaultRuntimeDirectory();
        EXPECT_TRUE(isFallback(fallback)) << fallback.toStdString();
        // The fallback has to exist by the time its path is returned.
        EXPECT_TRUE(QFileInfo(fallback).isDir());
    }

    // Without the variable the fallback is chosen here, quietly: no warning of Qt's at every start.
    qunsetenv("XDG_RUNTIME_DIR");
    ::testing::internal::CaptureStderr();
    const QString unset = QtSingleInstance::defaultRuntimeDirectory();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(isFallback(unset)) << unset.toStdString();
    // The mask keeps the read and execute bits of group and others, and none may be left: mode
    // 0700 gives nothing, 0755 would give all four.
    EXPECT_EQ(QFileInfo(unset).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
              QFile::Permissions());
}

} // namespace
} // namespace quendal::qt

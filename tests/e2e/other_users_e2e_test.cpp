// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What another local user can put in the real program's way. The tests run as root or as a user without
// another account to spare, so "another user" is a file of another owner (chown, as root) or a directory
// whose mode lets others in: a program directory or settings file that others may write, a qt.conf beside
// the executable, and a runtime directory shared by everyone (mode 1777) that holds another user's lock
// and socket under the names of our program directory.

#include "program_runner.h"
#include "support/wait_until.h"

#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QLockFile>
#include <QString>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kStartTimeout{10000};
constexpr uid_t kOtherUser = 4242;

// The names the single instance gives its lock and socket for a program directory.
std::string instanceName(const std::filesystem::path& programDirectory) {
    const QByteArray path = QByteArray::fromStdString(std::filesystem::canonical(programDirectory).string());
    return "quendal-" +
           QCryptographicHash::hash(path, QCryptographicHash::Sha256).toHex().left(16).toStdString();
}

// A server of another user on a socket: it answers every request as a running Quendal would, with a text
// of its own, and counts the clients that came.
class ForeignServer {
  public:
    explicit ForeignServer(const std::filesystem::path& socketPath) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
        if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0) {
            ADD_FAILURE() << "cannot serve " << socketPath;
            return;
        }
        thread_ = std::thread([this] { serve(); });
    }
    ~ForeignServer() {
        ::shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable()) {
            thread_.join();
        }
        ::close(listener_);
    }
    ForeignServer(const ForeignServer&) = delete;
    ForeignServer& operator=(const ForeignServer&) = delete;

    int clients() const { return clients_; }

  private:
    void serve() {
        for (;;) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) {
                return;
            }
            ++clients_;
            char request[64] = {};
            const ssize_t n = ::read(client, request, sizeof request - 1);
            const std::string answer =
                n > 0 && std::string_view(request, static_cast<std::size_t>(n)).starts_with("raise")
                    ? "raised\n"
                    : "status Fremder Text\n";
            (void)::write(client, answer.data(), answer.size());
            ::close(client);
        }
    }

    int listener_ = -1;
    std::atomic<int> clients_ = 0;
    std::thread thread_;
};

// XDG_RUNTIME_DIR names a directory that everyone may write, and another user's instance holds the lock and
// serves the socket under our names there: the program neither takes it for its own first instance (and
// ends, as a second start does) nor shows its text; it takes its private fallback directory.
TEST(OtherUsers, SharedRuntimeDirectoryWithAnotherUsersLockAndSocket) {
    ProgramRunner runner;
    runner.installTariff();
    const TempDir others;
    const std::filesystem::path shared = others / "run";
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::filesystem::path base = shared / instanceName(runner.home());
    QLockFile lock(QString::fromStdString(base.string() + ".lock")); // held by a live process: this one
    ASSERT_TRUE(lock.tryLock(0));
    const ForeignServer server(base.string() + ".socket");
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown((base.string() + ".lock").c_str(), kOtherUser, kOtherUser), 0);
        ASSERT_EQ(::chown((base.string() + ".socket").c_str(), kOtherUser, kOtherUser), 0);
    }
    const std::map<std::string, std::string> sharedRuntime = {{"XDG_RUNTIME_DIR", shared.string()}};

    const pid_t pid = runner.start({}, sharedRuntime);
    std::string status;
    EXPECT_TRUE(waitUntil(
        [&] {
            status = runner.run({"--status"}, kStartTimeout, sharedRuntime).standardOutput;
            return status.starts_with("Offline") || status.find("Fremder") != std::string::npos ||
                   runner.waitForExit(pid, milliseconds(0)).has_value();
        },
        kStartTimeout))
        << runner.standardError();
    EXPECT_TRUE(status.starts_with("Offline  Gesamt")) << status;
    EXPECT_FALSE(runner.waitForExit(pid, milliseconds(300)).has_value()) << "the start ended by itself";
    EXPECT_EQ(server.clients(), 0);

    ::kill(pid, SIGTERM);
    EXPECT_EQ(runner.waitForExit(pid, kStartTimeout), 0);
}

// A program directory that another user may write, or that belongs to one, is refused by the windowed
// program, by --report, which reads the settings and the log there, and by --tariff, which loads the tariff
// library there, with a German line that names it and the reason, status 1, and nothing written; --status
// reads nothing there and answers as ever. So is a
// settings file that others may write: it names the editor that "Logdatei zeigen" starts.
TEST(OtherUsers, ProgramDirectoryOrSettingsOthersCanChangeAreRefused) {
    struct Case {
        const char* name;
        mode_t directoryMode;
        uid_t directoryOwner; // 0: the user's
        mode_t settingsMode;  // 0: no settings file
        std::string reason;   // after the path
    };
    std::vector<Case> cases = {
        {"writable by all", 0777, 0, 0,
         " ist für alle beschreibbar (Modus 0777): andere Benutzer könnten dort "},
        {"writable by the group", 0770, 0, 0, " ist für die Gruppe "},
        {"settings writable by all", 0700, 0, 0666, "/quendal.INI ist für alle beschreibbar (Modus 0666): "},
    };
    if (::geteuid() == 0) {
        cases.push_back({"another user's", 0755, kOtherUser, 0,
                         " gehört nicht Ihnen, sondern dem Benutzer mit der UID 4242, und der kann dort "});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRunner runner;
        runner.installTariff();
        if (c.settingsMode != 0) {
            writeFile(runner.home() / "quendal.INI", "[Options]\r\nEditor=/tmp/evil.sh\r\n");
            ASSERT_EQ(::chmod((runner.home() / "quendal.INI").c_str(), c.settingsMode), 0);
        }
        ASSERT_EQ(::chmod(runner.home().c_str(), c.directoryMode), 0);
        if (c.directoryOwner != 0) {
            ASSERT_EQ(::chown(runner.home().c_str(), c.directoryOwner, static_cast<gid_t>(-1)), 0);
        }
        const std::string subject =
            (c.settingsMode != 0 ? "quendal: Die Einstellungsdatei " : "quendal: Das Programmverzeichnis ") +
            runner.home().string() + c.reason;

        const ProgramRunner::Finished start = runner.run({"--simulate"}, kStartTimeout);
        EXPECT_EQ(start.status, 1);
        EXPECT_TRUE(start.standardError.starts_with(subject)) << start.standardError;
        EXPECT_NE(start.standardError.find("Quendal arbeitet darum nicht damit."), std::string::npos);
        EXPECT_TRUE(runner.dialogs().empty());
        for (const char* command : {"--report", "--tariff"}) {
            const ProgramRunner::Finished refused = runner.run({command}, kStartTimeout);
            EXPECT_EQ(refused.status, 1) << command;
            EXPECT_EQ(refused.standardError, start.standardError) << command;
        }
        const ProgramRunner::Finished status = runner.run({"--status"}, kStartTimeout);
        EXPECT_EQ(status.status, 3);
        EXPECT_EQ(status.standardError, "quendal: Quendal läuft nicht\n");
        EXPECT_EQ(std::filesystem::exists(runner.home() / "quendal.INI"), c.settingsMode != 0);
        if (c.directoryOwner != 0) {
            ::chown(runner.home().c_str(), 0, static_cast<gid_t>(-1)); // root's again, as the test made it
        }
    }
}

// Qt reads no qt.conf (nor qt6.conf) beside the executable: one that sends Qt's plugins elsewhere, where
// no platform plugin is, changes nothing. The executable's directory, where Qt also looks for plugins, is
// refused like a program directory when others may write it, also when --home names another.
TEST(OtherUsers, QtConfBesideTheExecutableIsNotReadAndItsDirectoryIsChecked) {
    const TempDir bin;
    const std::filesystem::path built = std::filesystem::path(QUENDAL_EXECUTABLE).parent_path();
    for (const char* name : {"quendal", "quendal-core.so", "quendal-windows.so"}) {
        std::filesystem::copy_file(built / name, bin / name);
    }
    for (const char* name : {"qt.conf", "qt6.conf"}) {
        writeFile(bin / name, "[Paths]\nPrefix=" + (bin / "fremd").string() +
                                  "\nPlugins=" + (bin / "fremd" / "plugins").string() + "\n");
    }
    ProgramRunner runner;
    runner.useExecutable(bin / "quendal");
    runner.installTariff();
    const pid_t pid = runner.start({"--simulate"});
    ASSERT_TRUE(runner.waitUntilServing(kStartTimeout)) << runner.standardError();
    ::kill(pid, SIGTERM);
    EXPECT_EQ(runner.waitForExit(pid, kStartTimeout), 0) << runner.standardError();

    ASSERT_EQ(::chmod(bin.path().c_str(), 0777), 0);
    const ProgramRunner::Finished refused = runner.run({"--simulate"}, kStartTimeout);
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.standardError.starts_with("quendal: Das Verzeichnis der Programmdatei " +
                                                  bin.path().string() +
                                                  " ist für alle beschreibbar (Modus 0777)"))
        << refused.standardError;
}

} // namespace
} // namespace quendal::testing

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The warning before the next unit as the desktop receives it: the real program on the simulated modem
// with the fast test tariff ("Nah": units of 3 s at 23 Pf) and "WarnBeforeUnit" 1, on a private session
// bus (dbus-run-session) whose notification service is the tests' own (tools/notification_server.cpp).
// Without a service on the bus the call is charged as ever, and the program says so once.

#include "program_faces.h"
#include "program_runner.h"
#include "support/child_process.h"
#include "support/wait_until.h"

#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quendal::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTimeout{10000};

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) {
        fields.push_back(field);
    }
    return fields;
}

// A session bus of its own for the test, with the test's notification service on it or without one; both
// end with the object.
class PrivateSessionBus {
  public:
    explicit PrivateSessionBus(bool withService) {
        std::vector<std::string> argv = {QUENDAL_DBUS_RUN_SESSION, "--", QUENDAL_NOTIFICATION_SERVER,
                                         (dir_ / "ready").string(), (dir_ / "record").string()};
        if (!withService) {
            argv.emplace_back("--without-name");
        }
        session_ =
            startProcess(argv, currentEnvironment(),
                         {streamToFile(STDERR_FILENO, (dir_ / "stderr").string(), O_WRONLY | O_CREAT)});
        if (session_ < 0) {
            return;
        }
        std::istringstream ready(awaitFile(dir_ / "ready", kTimeout));
        ready >> server_ >> address_;
    }

    // The service ends, and with it the session and its bus.
    ~PrivateSessionBus() {
        if (server_ > 0) {
            ::kill(server_, SIGTERM);
        }
        if (session_ > 0) {
            ::waitpid(session_, nullptr, 0);
        }
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const std::string& address() const { return address_; }
    std::string problems() const { return readFile(dir_ / "stderr"); }

    // The notifications received so far, each as its fields.
    std::vector<std::vector<std::string>> received() const {
        std::vector<std::vector<std::string>> lines;
        std::istringstream in(readFile(dir_ / "record"));
        for (std::string line; std::getline(in, line);) {
            lines.push_back(fieldsOf(line));
        }
        return lines;
    }
    bool waitForNotifications(std::size_t count) const {
        return waitUntil([&] { return received().size() >= count; }, kTimeout);
    }

  private:
    TempDir dir_;
    pid_t session_ = -1;
    pid_t server_ = -1;
    std::string address_;
};

constexpr const char* kSettings =
    "[Options]\r\nCOM-Port=2\r\nCD-AutoDetect=1\r\nCD-Delay=0\r\nWaitForTime=10\r\n"
    "Interval=50\r\nFestivalsDetect=0\r\nWarnBeforeUnit=1\r\n";

class NotificationEndToEnd : public ::testing::TestWithParam<Face> {
  protected:
    void SetUp() override {
        if (std::string_view(QUENDAL_DBUS_RUN_SESSION).empty()) {
            GTEST_SKIP() << "dbus-run-session fehlt (Debian-Paket dbus)";
        }
        runner.useFace(GetParam());
        runner.installTariff("short_units");
        writeFile(runner.home() / "quendal.INI", kSettings);
        runner.setModem("open=1");
    }

    // The program on the bus, with an established call on COM2.
    pid_t startCallOn(const PrivateSessionBus& bus) {
        const pid_t pid = runner.start({"--simulate"}, {{"DBUS_SESSION_BUS_ADDRESS", bus.address()}});
        EXPECT_TRUE(runner.waitUntilServing(kTimeout));
        runner.setModem("msr=B0 mcr=03 lsr=60 open=1");
        return pid;
    }

    ProgramRunner runner;
};

QUENDAL_RUN_WITH_EACH_FACE(NotificationEndToEnd);

// Without windows each warning is also a line on standard error (no window shows it); the windows write
// none. The lines other than the warnings' are returned.
std::vector<std::string> exceptWarningLines(Face face, const std::string& standardError) {
    const std::string warning = "quendal: Nächste Einheit in 1 Sekunde: Nah, bisher DM ";
    std::vector<std::string> warnings;
    std::vector<std::string> others;
    for (const std::string& line : linesOf(standardError)) {
        (line.starts_with(warning) ? warnings : others).push_back(line);
    }
    if (face == Face::Windows) {
        EXPECT_TRUE(warnings.empty()) << standardError;
        return others;
    }
    // One before each unit from the second on, with the amount of the units so far (23 Pf each).
    EXPECT_FALSE(warnings.empty()) << standardError;
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        const int pfennig = 23 * static_cast<int>(i + 1);
        EXPECT_EQ(warnings[i], warning + std::to_string(pfennig / 100) + "," +
                                   std::to_string(pfennig % 100 / 10) + std::to_string(pfennig % 10));
    }
    return others;
}

TEST_P(NotificationEndToEnd, TheWarningOfEachUnitReachesTheDesktopAndReplacesTheOneBefore) {
    const PrivateSessionBus bus(true);
    ASSERT_FALSE(bus.address().empty()) << bus.problems();
    const pid_t pid = startCallOn(bus);

    ASSERT_TRUE(bus.waitForNotifications(2)) << runner.standardError();
    const std::vector<std::vector<std::string>> received = bus.received();
    ASSERT_EQ(received[0].size(), 6u);
    EXPECT_EQ(received[0][0], "0") << "a new one";
    EXPECT_EQ(received[0][1], "Quendal");
    EXPECT_EQ(received[0][2], "quendal");
    EXPECT_EQ(received[0][3], "Nächste Einheit in 1 Sekunde");
    EXPECT_EQ(received[0][4], "Nah, bisher DM 0,23");
    const int expire = std::stoi(received[0][5]);
    EXPECT_GT(expire, 0);
    EXPECT_LT(expire, 1000) << "gone when the unit begins";
    ASSERT_EQ(received[1].size(), 6u);
    EXPECT_EQ(received[1][0], "1") << "replaces the first";
    EXPECT_EQ(received[1][3], "Nächste Einheit in 1 Sekunde");
    EXPECT_EQ(received[1][4], "Nah, bisher DM 0,46");

    ::kill(pid, SIGTERM);
    EXPECT_EQ(runner.waitForExit(pid, kTimeout), 0);
    EXPECT_TRUE(exceptWarningLines(GetParam(), runner.standardError()).empty()) << runner.standardError();
}

TEST_P(NotificationEndToEnd, WithoutANotificationServiceTheCallIsChargedAndThatIsSaidOnce) {
    const PrivateSessionBus bus(false);
    ASSERT_FALSE(bus.address().empty()) << bus.problems();
    const pid_t pid = startCallOn(bus);

    waitUntil([&] { return !runner.standardError().empty(); }, kTimeout);
    std::this_thread::sleep_for(milliseconds(3500)); // the warning of the next unit, which fails again

    ::kill(pid, SIGTERM);
    EXPECT_EQ(runner.waitForExit(pid, kTimeout), 0);
    const std::string failure = "quendal: Die Desktop-Benachrichtigung kann nicht gezeigt werden "
                                "(org.freedesktop.DBus.Error.ServiceUnknown); ";
    EXPECT_EQ(
        exceptWarningLines(GetParam(), runner.standardError()),
        std::vector<std::string>{failure + (GetParam() == Face::Headless
                                                ? "Quendal schreibt seine Warnungen nur auf die "
                                                  "Standardfehlerausgabe."
                                                : "Quendal zeigt seine Warnungen nur im Kostenfenster.")});
    const std::string ini = readFile(runner.home() / "quendal.INI");
    const std::string total = iniValue(ini, "Total");
    ASSERT_FALSE(total.empty()) << ini;
    const int amount = std::stoi(total);
    EXPECT_GE(amount, 46) << "two units or more";
    EXPECT_EQ(amount % 23, 0);
    EXPECT_TRUE(bus.received().empty());
}

} // namespace
} // namespace quendal::testing

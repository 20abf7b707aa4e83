// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/port_holders.h"
#include "support/temp_dir.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quendal::port {
namespace {

// Above the largest process id Linux hands out, so surely no live process.
constexpr pid_t kDeadProcess = 4194304 + 1;

// The four bytes of the id in host byte order, without a line end. The explicit length matters:
// small ids contain zero bytes, at which a construction from a C string would stop.
std::string binaryPid(std::int32_t pid) {
    return std::string(reinterpret_cast<const char*>(&pid), sizeof pid);
}

// Points all four system directories at a temporary tree, so that the result depends on the files
// a test puts there and not on the locks and processes of the machine running it.
class PortHolders : public ::testing::Test {
  protected:
    PortHolders() {
        paths.proc = dir / "proc";
        paths.runLock = dir / "run-lock";
        paths.varLock = dir / "var-lock";
        paths.dev = dir / "dev";
        // Creating dev/pts also creates dev, its parent.
        for (const auto& d : {paths.proc, paths.runLock, paths.varLock, paths.dev / "pts"}) {
            std::filesystem::create_directories(d);
        }
    }

    testing::TempDir dir;
    LinuxSystemPaths paths;
};

TEST_F(PortHolders, UucpLockFilesWithALiveProcess) {
    // The parent serves as the live process because it is not this one: a lock naming the test's
    // own id counts as not held.
    const std::string live = std::to_string(::getppid());
    const std::filesystem::path ttyS1 = paths.dev / "ttyS1";
    const std::filesystem::path pts = paths.dev / "pts" / "5";
    struct Case {
        const char* note;
        std::filesystem::path directory;
        std::string name, content;
        // The paths one port goes by; a lock file matching one of them is enough, as with "modem"
        // and ttyS1 below.
        std::vector<std::filesystem::path> devices;
        bool held;
    };
    const std::vector<Case> cases = {
        {"ASCII, as printed by %10d", paths.runLock, "LCK..ttyS1", "     " + live + "\n", {ttyS1}, true},
        {"ASCII without line end", paths.varLock, "LCK..ttyS1", live, {ttyS1}, true},
        {"binary int", paths.runLock, "LCK..ttyS1", binaryPid(::getppid()), {ttyS1}, true},
        {"dead process", paths.runLock, "LCK..ttyS1", std::to_string(kDeadProcess) + "\n", {ttyS1}, false},
        {"this process", paths.runLock, "LCK..ttyS1", std::to_string(::getpid()) + "\n", {ttyS1}, false},
        {"no number", paths.runLock, "LCK..ttyS1", "pppd\n", {ttyS1}, false},
        {"process group 0", paths.runLock, "LCK..ttyS1", "0\n", {ttyS1}, false},
        {"negative", paths.runLock, "LCK..ttyS1", "-1\n", {ttyS1}, false},
        {"another device", paths.runLock, "LCK..ttyS0", live + "\n", {ttyS1}, false},
        {"by the configured name",
         paths.runLock,
         "LCK..modem",
         live + "\n",
         {paths.dev / "modem", ttyS1},
         true},
        {"by the name after the last /", paths.runLock, "LCK..5", live + "\n", {pts}, true},
        {"by the path below /dev", paths.runLock, "LCK..pts_5", live + "\n", {pts}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // Both lock directories start empty for each case, since a lock left by the case before
        // could make the port look held in the next.
        std::filesystem::remove_all(paths.runLock);
        std::filesystem::remove_all(paths.varLock);
        std::filesystem::create_directories(paths.runLock);
        std::filesystem::create_directories(paths.varLock);
        testing::writeFile(c.directory / c.name, c.content);
        EXPECT_EQ(uucpLockHeld(paths, c.devices), c.held);
    }
}

// A plain open of a FIFO for reading waits for a writer, and none comes here, so code that opened
// it that way would hang this test instead of failing it.
TEST_F(PortHolders, AFifoForALockFileIsNoLock) {
    ASSERT_EQ(::mkfifo((paths.runLock / "LCK..ttyS1").c_str(), 0600), 0);
    EXPECT_FALSE(uucpLockHeld(paths, {paths.dev / "ttyS1"}));
}

TEST_F(PortHolders, ALockInProcLocksOnTheDeviceInode) {
    const std::filesystem::path device = paths.dev / "ttyS1";
    testing::writeFile(device, "");
    struct stat status {};
    // An ordinary file stands in for the device; only its file system's device number and its
    // inode number are compared with the table.
    ASSERT_EQ(::stat(device.c_str(), &status), 0);
    char field[64];
    // The kernel's notation: major and minor in hexadecimal with at least two digits, the inode in
    // decimal. Device 8:17 with inode 1234 reads "08:11:1234".
    std::snprintf(field, sizeof field, "%02x:%02x:%lu", ::major(status.st_dev), ::minor(status.st_dev),
                  static_cast<unsigned long>(status.st_ino));
    char other[64];
    // Differs from the device's field only in the inode, so a comparison of major and minor alone
    // would wrongly match.
    std::snprintf(other, sizeof other, "%02x:%02x:%lu", ::major(status.st_dev), ::minor(status.st_dev),
                  static_cast<unsigned long>(status.st_ino + 1));

    EXPECT_FALSE(deviceLocked(paths.proc, status.st_dev, status.st_ino)); // no table
    testing::writeFile(paths.proc / "locks",
                       std::string("1: POSIX  ADVISORY  WRITE 611 ") + other + " 0 EOF\n");
    EXPECT_FALSE(deviceLocked(paths.proc, status.st_dev, status.st_ino));
    // The matching line comes second and has another lock type, so the search must go past the
    // first line and accept FLOCK as well as POSIX.
    testing::writeFile(paths.proc / "locks", std::string("1: POSIX  ADVISORY  WRITE 611 ") + other +
                                                 " 0 EOF\n2: FLOCK  ADVISORY  WRITE 4242 " + field +
                                                 " 0 EOF\n");
    EXPECT_TRUE(deviceLocked(paths.proc, status.st_dev, status.st_ino));
}

TEST_F(PortHolders, AnotherProcessWithTheDeviceOpen) {
    const std::string device = "/dev/ttyS1";
    // Builds one process directory. The links need no existing target, as the device is recognised
    // by the link's text; descriptor 0 leads elsewhere, so one foreign descriptor must not end the
    // search.
    const auto process = [this](const std::string& pid, const std::string& target, const char* comm) {
        std::filesystem::create_directories(paths.proc / pid / "fd");
        std::filesystem::create_symlink("/dev/null", paths.proc / pid / "fd" / "0");
        std::filesystem::create_symlink(target, paths.proc / pid / "fd" / "7");
        testing::writeFile(paths.proc / pid / "comm", std::string(comm) + "\n");
    };
    EXPECT_FALSE(openByAnotherProgram(paths.proc, device));
    process("100", "/dev/ttyS0", "minicom");
    process(std::to_string(::getpid()), device, "unit_tests"); // this process's own descriptor
    process("self", device, "minicom");                        // no process id
    process("101", device, "quendal");                         // another Quendal watching the port
    std::filesystem::create_directories(paths.proc / "102");   // a process without a descriptor table to see
    // The entries add up, so this one check shows that none of the five counts.
    EXPECT_FALSE(openByAnotherProgram(paths.proc, device));
    // Differs from process 101 only in its id and its name in comm, and that name turns the
    // answer.
    process("103", device, "pppd");
    EXPECT_TRUE(openByAnotherProgram(paths.proc, device));
    // A mere beginning of the open device's path is no match.
    EXPECT_FALSE(openByAnotherProgram(paths.proc, "/dev/ttyS"));
}

} // namespace
} // namespace quendal::port

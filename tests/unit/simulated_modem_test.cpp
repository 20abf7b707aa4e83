// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/simulated_modem.h"
#include "support/temp_dir.h"

#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quendal::port {
namespace {

TEST(SimulatedModem, ReadsItsFileFieldByField) {
    testing::TempDir dir;
    testing::writeFile(dir / "COM2.SIM", "msr=B0 mcr=03\tlsr=60\nopen=1 colour=blue msr=zz");
    testing::writeFile(dir / "COM3.SIM", "present=0");
    const SimulatedModems modems(dir.path());
    EXPECT_EQ(modems.biosWord(1), 0x3F8); // no file: present
    EXPECT_EQ(modems.biosWord(2), 0x2F8);
    EXPECT_EQ(modems.biosWord(3), 0);
    EXPECT_EQ(modems.biosWord(4), 0x2E8);
    const SimulatedPortState state = modems.state(2);
    EXPECT_EQ(state.msr, 0xB0); // a bad later field leaves the value as it was
    EXPECT_EQ(state.mcr, 0x03);
    EXPECT_EQ(state.lsr, 0x60);
    EXPECT_TRUE(state.open);
    EXPECT_FALSE(modems.state(1).open);
}

// What an end-to-end test or a person does with `echo ... > COM2.SIM`: the registers at 0x2F8 + 4, 5, 6 and
// the probe follow the file at every sampling.
TEST(SimulatedModem, RegistersAndProbeFollowTheFile) {
    testing::TempDir dir;
    std::chrono::steady_clock::time_point now{};
    SimulatedModems modems(dir.path(), [&now] { return now; });
    struct Case {
        const char* file; // nullptr: no file
        std::uint8_t msr, mcr, lsr;
        int probe;
    };
    for (const Case& c : {Case{"msr=B0 mcr=03 lsr=60 open=1\n", 0xB0, 0x03, 0x60, kCommAlreadyOpen},
                          Case{"open=1\n", 0, 0, 0, kCommAlreadyOpen},
                          Case{"open=0\n", 0, 0, 0, kCommNotOpened}, Case{nullptr, 0, 0, 0, kCommNotOpened},
                          Case{"msr=1FF mcr=-1 lsr=0x40 open=yes\n", 0, 0, 0, kCommNotOpened},
                          Case{"\x01\xff garbage msr= =B0 msr=f0", 0xF0, 0, 0, kCommNotOpened}}) {
        SCOPED_TRACE(c.file == nullptr ? "(no file)" : c.file);
        now += kSamplingSpan;
        std::filesystem::remove(dir / "COM2.SIM");
        if (c.file != nullptr) {
            testing::writeFile(dir / "COM2.SIM", c.file);
        }
        EXPECT_EQ(modems.readPort(0x2FE), c.msr);
        EXPECT_EQ(modems.readPort(0x2FC), c.mcr);
        EXPECT_EQ(modems.readPort(0x2FD), c.lsr);
        EXPECT_EQ(modems.openComm("COM2", 0, 0), c.probe);
    }
}

// The reads of one sampling (a tick's three registers and the probe) read the file once: a change of the
// file between them is seen at the next sampling, whose first read comes kSamplingSpan or more after the
// first read of this one.
TEST(SimulatedModem, TheReadsOfOneSamplingReadTheFileOnce) {
    testing::TempDir dir;
    testing::writeFile(dir / "COM2.SIM", "msr=B0 mcr=03 lsr=60 open=1");
    std::chrono::steady_clock::time_point now{};
    SimulatedModems modems(dir.path(), [&now] { return now; });
    EXPECT_EQ(modems.readPort(0x2FE), 0xB0);
    testing::writeFile(dir / "COM2.SIM", "open=0");
    now += kSamplingSpan - std::chrono::microseconds(1);
    EXPECT_EQ(modems.readPort(0x2FC), 0x03);
    EXPECT_EQ(modems.readPort(0x2FD), 0x60);
    EXPECT_EQ(modems.openComm("COM2", 0, 0), kCommAlreadyOpen);
    EXPECT_EQ(modems.readPort(0x2FE), 0xB0);
    now += std::chrono::microseconds(1);
    EXPECT_EQ(modems.readPort(0x2FE), 0); // a new sampling
    EXPECT_EQ(modems.openComm("COM2", 0, 0), kCommNotOpened);
    EXPECT_EQ(modems.readPort(0x3FE), 0); // each port its own samplings
    testing::writeFile(dir / "COM1.SIM", "msr=30");
    now += std::chrono::milliseconds(1);
    EXPECT_EQ(modems.readPort(0x3FE), 0);
    now += kSamplingSpan;
    EXPECT_EQ(modems.readPort(0x3FE), 0x30);
    EXPECT_EQ(modems.state(1).msr, 0x30); // the state now, outside the samplings
}

// A sampling reads the file only when its stat changed, so that an idle meter makes one system call a
// tick; a change that keeps the size, made within the same tick of the file clock, is still seen, and so
// is a file put in place of another, and one that goes.
TEST(SimulatedModem, EveryChangeOfTheFileIsSeenAtTheNextSampling) {
    testing::TempDir dir;
    std::chrono::steady_clock::time_point now{};
    SimulatedModems modems(dir.path(), [&now] { return now; });
    const auto next = [&] {
        now += kSamplingSpan;
        return modems.readPort(0x2FE);
    };
    testing::writeFile(dir / "COM2.SIM", "msr=B0");
    EXPECT_EQ(next(), 0xB0);
    EXPECT_EQ(next(), 0xB0);
    testing::writeFile(dir / "COM2.SIM", "msr=30");
    EXPECT_EQ(next(), 0x30);
    testing::writeFile(dir / "COM2.SIM", "msr=10");
    EXPECT_EQ(next(), 0x10);
    testing::writeFile(dir / "other", "msr=20");
    std::filesystem::rename(dir / "other", dir / "COM2.SIM");
    EXPECT_EQ(next(), 0x20);
    std::filesystem::remove(dir / "COM2.SIM");
    EXPECT_EQ(next(), 0);
    testing::writeFile(dir / "COM2.SIM", "msr=20");
    EXPECT_EQ(next(), 0x20);
}

// True when the descriptor is readable now: the event loop would serve it in its next round.
bool readable(int descriptor) {
    pollfd poll{.fd = descriptor, .events = POLLIN, .revents = 0};
    return ::poll(&poll, 1, 0) == 1;
}

// While the program directory is watched, a sampling sees each change of the file once the reports that
// the change made are taken: the file written anew, replaced by a rename, removed and made again, written
// through another name in another directory, and the whole directory replaced, either renamed away or
// removed. Writes to the directory's other files (the program's log) are not reported.
TEST(SimulatedModem, AWatchedDirectoryReportsEveryChangeBeforeTheNextSampling) {
    testing::TempDir top;
    const std::filesystem::path dir = top / "program";
    std::filesystem::create_directory(dir);
    testing::writeFile(dir / "COM2.SIM", "msr=B0");
    testing::writeFile(dir / "quendal.LOG", "a line of the log");
    std::chrono::steady_clock::time_point now{};
    SimulatedModems modems(dir, [&now] { return now; });
    const int changes = modems.watchChanges();
    ASSERT_GE(changes, 0);
    now += kSamplingSpan;
    EXPECT_EQ(modems.readPort(0x2FE), 0xB0);
    testing::writeFile(dir / "quendal.LOG", "a longer line of the log"); // its writes wake nobody
    EXPECT_FALSE(readable(changes)) << "a write to another file of the directory woke the meter";
    struct Change {
        const char* what;
        std::function<void()> make;
        std::uint8_t msr;
    };
    const auto replaceDirectory = [&](const char* content, bool keepOld) {
        const std::filesystem::path fresh = top / "fresh";
        std::filesystem::create_directory(fresh);
        testing::writeFile(fresh / "COM2.SIM", content);
        if (keepOld) {
            std::filesystem::rename(dir, top / "old");
        } else {
            std::filesystem::remove_all(dir);
        }
        std::filesystem::rename(fresh, dir);
    };
    const Change cases[] = {
        {"written anew, the same size", [&] { testing::writeFile(dir / "COM2.SIM", "msr=30"); }, 0x30},
        {"replaced by a rename",
         [&] {
             testing::writeFile(dir / "COM2.SIM.new", "msr=20 open=1");
             std::filesystem::rename(dir / "COM2.SIM.new", dir / "COM2.SIM");
         },
         0x20},
        {"removed", [&] { std::filesystem::remove(dir / "COM2.SIM"); }, 0},
        {"made again", [&] { testing::writeFile(dir / "COM2.SIM", "msr=10"); }, 0x10},
        {"written through a hard link elsewhere",
         [&] {
             std::filesystem::create_hard_link(dir / "COM2.SIM", top / "linked");
             testing::writeFile(top / "linked", "msr=40");
         },
         0x40},
        {"written through it again", [&] { testing::writeFile(top / "linked", "msr=50"); }, 0x50},
        {"the directory renamed away, another in its place", [&] { replaceDirectory("msr=80", true); }, 0x80},
        {"a change in the new directory", [&] { testing::writeFile(dir / "COM2.SIM", "msr=90"); }, 0x90},
        {"the directory removed, another in its place", [&] { replaceDirectory("msr=A0", false); }, 0xA0},
        {"a change in that one", [&] { testing::writeFile(dir / "COM2.SIM", "msr=F0"); }, 0xF0},
    };
    for (const Change& change : cases) {
        SCOPED_TRACE(change.what);
        change.make();
        EXPECT_TRUE(readable(changes));
        modems.takeChanges();
        now += kSamplingSpan;
        EXPECT_EQ(modems.readPort(0x2FE), change.msr);
        std::filesystem::remove_all(top / "old");
        modems.takeChanges(); // the old directory's going is no change here
    }
}

// A symbolic link can change unreported (its target replaced in another directory): it is checked at every
// sampling as without the watch, and so is every file once the directory has gone without another in its
// place.
TEST(SimulatedModem, FilesThatCanChangeUnreportedAreCheckedAtEverySampling) {
    testing::TempDir top;
    const std::filesystem::path dir = top / "program";
    std::filesystem::create_directory(dir);
    testing::writeFile(top / "target", "msr=B0");
    std::filesystem::create_symlink(top / "target", dir / "COM1.SIM");
    std::chrono::steady_clock::time_point now{};
    SimulatedModems modems(dir, [&now] { return now; });
    ASSERT_GE(modems.watchChanges(), 0);
    now += kSamplingSpan;
    EXPECT_EQ(modems.readPort(0x3FE), 0xB0);
    testing::writeFile(top / "target.new", "msr=30");
    std::filesystem::rename(top / "target.new", top / "target");
    now += kSamplingSpan;
    EXPECT_EQ(modems.readPort(0x3FE), 0x30);

    testing::writeFile(dir / "COM3.SIM", "msr=B0");
    now += kSamplingSpan;
    EXPECT_EQ(modems.readPort(0x3EE), 0xB0);
    std::filesystem::rename(dir, top / "gone");
    modems.takeChanges();
    std::filesystem::create_directory(dir);
    testing::writeFile(dir / "COM3.SIM", "msr=30"); // unreported: the directory is no longer watched
    now += kSamplingSpan;
    EXPECT_EQ(modems.readPort(0x3EE), 0x30);
}

// A program directory that is a symbolic link may be pointed elsewhere unseen: it is not watched.
TEST(SimulatedModem, ALinkedDirectoryIsNotWatched) {
    testing::TempDir top;
    std::filesystem::create_directory(top / "program");
    std::filesystem::create_directory_symlink(top / "program", top / "link");
    SimulatedModems modems(top / "link");
    EXPECT_EQ(modems.watchChanges(), -1);
}

// Makes every later system call that looks up or opens a file fail with EPERM, in this process only
// (for a child of a death test).
void forbidFileLookUps() {
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<__u32>(offsetof(seccomp_data, nr))),
    };
    for (const long number : {
#ifdef SYS_stat
             long{SYS_stat}, long{SYS_lstat}, long{SYS_open},
#endif
             long{SYS_newfstatat}, long{SYS_statx}, long{SYS_openat}, long{SYS_fstat}}) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(number), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{.len = static_cast<unsigned short>(filter.size()), .filter = filter.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        ::_exit(2);
    }
}

// The idle meter's tick: while no change of a watched file is reported, a sampling asks nothing of the
// file system (here every look-up fails, which would read as no file) and keeps the state last read.
TEST(SimulatedModem, AnUnchangedWatchedFileCostsASamplingNoSystemCall) {
    testing::TempDir dir;
    testing::writeFile(dir / "COM2.SIM", "msr=B0 open=1");
    std::chrono::steady_clock::time_point now{};
    SimulatedModems modems(dir.path(), [&now] { return now; });
    ASSERT_GE(modems.watchChanges(), 0);
    now += kSamplingSpan;
    ASSERT_EQ(modems.readPort(0x2FE), 0xB0);
    modems.takeChanges();
    EXPECT_EXIT(
        {
            forbidFileLookUps();
            now += kSamplingSpan;
            const bool same =
                modems.readPort(0x2FE) == 0xB0 && modems.openComm("COM2", 0, 0) == kCommAlreadyOpen;
            ::_exit(same ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SimulatedModem, OtherAddressesAndPortsReadNothing) {
    testing::TempDir dir;
    testing::writeFile(dir / "COM1.SIM", "msr=FF mcr=FF lsr=FF open=1");
    testing::writeFile(dir / "COM3.SIM", "present=0 msr=B0 open=1");
    SimulatedModems modems(dir.path());
    for (const std::uint16_t address : {0x3F8, 0x3FB, 0x3FF, 0x3EE, 0x2FE, 0x000}) {
        EXPECT_EQ(modems.readPort(address), 0) << std::hex << address;
    }
    EXPECT_EQ(modems.readPort(0x3FE), 0xFF);
    EXPECT_EQ(modems.openComm("com1", 0, 0), kCommAlreadyOpen); // device names know no case
    EXPECT_EQ(modems.openComm("COM3", 0, 0), kCommNoHardware);
    EXPECT_EQ(modems.openComm("COM5", 0, 0), kCommBadName);
    EXPECT_EQ(modems.openComm("LPT1", 0, 0), kCommBadName);
    EXPECT_EQ(modems.openComm("COM4", 1024, 1024), kCommNoHardware); // never opened for data
    EXPECT_FALSE(modems.exclusivelyHeld(1));
}

// The presence is what port detection found: a file that says otherwise later changes nothing, so a port
// once taken cannot vanish under the meter.
TEST(SimulatedModem, PresenceIsReadAtDetectionOnly) {
    testing::TempDir dir;
    testing::writeFile(dir / "COM3.SIM", "present=0");
    SimulatedModems modems(dir.path());
    for (int port = 1; port <= 4; ++port) {
        modems.biosWord(port);
    }
    testing::writeFile(dir / "COM2.SIM", "present=0 msr=B0 open=1");
    testing::writeFile(dir / "COM3.SIM", "present=1 msr=B0 open=1");
    EXPECT_EQ(modems.biosWord(2), 0x2F8);
    EXPECT_EQ(modems.readPort(0x2FE), 0xB0);
    EXPECT_EQ(modems.openComm("COM2", 0, 0), kCommAlreadyOpen);
    EXPECT_EQ(modems.biosWord(3), 0);
    EXPECT_EQ(modems.readPort(0x3EE), 0);
    EXPECT_EQ(modems.openComm("COM3", 0, 0), kCommNoHardware);
}

// A FIFO in place of the file must not stop the tick: it reads as no file.
TEST(SimulatedModem, AFifoReadsAsDefaults) {
    testing::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "COM2.SIM").c_str(), 0600), 0);
    SimulatedModems modems(dir.path());
    EXPECT_EQ(modems.readPort(0x2FE), 0);
    EXPECT_EQ(modems.openComm("COM2", 0, 0), kCommNotOpened);
}

// A terminal in place of the file (here a pseudo-terminal) reads as no file and is never opened: an open
// would raise the lines of a serial device.
TEST(SimulatedModem, ATerminalInPlaceOfTheFileIsNotOpened) {
    testing::TempDir dir;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char slave[128];
    ASSERT_TRUE(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0 &&
                ::ptsname_r(master, slave, sizeof slave) == 0);
    std::filesystem::create_symlink(slave, dir / "COM2.SIM");
    const int opens = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(opens, slave, IN_OPEN), 0);
    SimulatedModems modems(dir.path());
    EXPECT_EQ(modems.readPort(0x2FE), 0);
    EXPECT_EQ(modems.openComm("COM2", 0, 0), kCommNotOpened);
    char event[4096];
    EXPECT_LT(::read(opens, event, sizeof event), 0); // no open was seen
    ::close(opens);
    ::close(master);
}

} // namespace
} // namespace quendal::port

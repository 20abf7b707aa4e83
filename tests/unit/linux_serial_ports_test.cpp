// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Linux serial backend on pseudo-terminals and fake sysfs, proc and lock trees. A pseudo-terminal has no
// modem lines; its failing TIOCMGET reads as lines down. No test opens a real serial device.

#include "port/device_watch.h"
#include "port/linux_serial_ports.h"
#include "support/temp_dir.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace quendal::port {
namespace {

using namespace std::chrono_literals;

// A pseudo-terminal whose slave stands in for a serial device.
class PseudoTerminal {
  public:
    PseudoTerminal() : master_(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        char name[128];
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
            ::ptsname_r(master_, name, sizeof name) != 0) {
            throw std::runtime_error("no pseudo-terminal");
        }
        slave_ = name;
    }
    ~PseudoTerminal() { hangUp(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::filesystem::path& slave() const { return slave_; }
    std::string name() const { return slave_.filename().string(); }
    // Opens and closes the device, as a program does when it takes or leaves the port.
    void openAndClose() const {
        ::close(::open(slave_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    }
    // The other side goes away: the device is hung up, as a USB modem that was unplugged.
    void hangUp() {
        if (master_ >= 0) {
            ::close(master_);
            master_ = -1;
        }
    }

  private:
    int master_;
    std::filesystem::path slave_;
};

// The device number of a node as sysfs writes it ("4:65"), or the device holding it as /proc/locks writes
// it (hexadecimal, "00:18").
std::string deviceNumber(const std::filesystem::path& node) {
    struct stat status {};
    if (::stat(node.c_str(), &status) != 0) {
        throw std::runtime_error("no " + node.string());
    }
    return std::to_string(::major(status.st_rdev)) + ":" + std::to_string(::minor(status.st_rdev));
}
std::string lockedInode(const std::filesystem::path& node) {
    struct stat status {};
    if (::stat(node.c_str(), &status) != 0) {
        throw std::runtime_error("no " + node.string());
    }
    char field[64];
    std::snprintf(field, sizeof field, "%02x:%02x:%lu", ::major(status.st_dev), ::minor(status.st_dev),
                  static_cast<unsigned long>(status.st_ino));
    return field;
}

// How many descriptors of this process are open on `device`.
int descriptorsOn(const std::filesystem::path& device) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) == device) {
            ++count;
        }
    }
    return count;
}

class FakeSystem : public ::testing::Test {
  protected:
    FakeSystem() {
        paths.sysClassTty = dir / "sys";
        paths.proc = dir / "proc";
        paths.runLock = dir / "run-lock";
        paths.varLock = dir / "var-lock";
        paths.dev = dir / "dev";
        for (const auto& d : {paths.sysClassTty, paths.proc, paths.runLock, paths.varLock, paths.dev}) {
            std::filesystem::create_directories(d);
        }
    }

    // The tty entry of the pseudo-terminal in the fake sysfs.
    void sysfsEntry(const PseudoTerminal& terminal, const char* type, const char* port,
                    const char* console = "N") {
        const std::filesystem::path entry = paths.sysClassTty / terminal.name();
        std::filesystem::create_directories(entry);
        testing::writeFile(entry / "dev", deviceNumber(terminal.slave()) + "\n");
        for (const auto& [file, value] : {std::pair{"type", type}, {"port", port}, {"console", console}}) {
            std::filesystem::remove(entry / file);
            if (value != nullptr) {
                testing::writeFile(entry / file, std::string(value) + "\n");
            }
        }
    }
    // COM<port> as the default device <dev>/ttyS<port - 1>, a link to the pseudo-terminal.
    void attach(int port, const PseudoTerminal& terminal, const char* address) {
        std::filesystem::create_symlink(terminal.slave(), paths.dev / ("ttyS" + std::to_string(port - 1)));
        sysfsEntry(terminal, "4", address);
    }
    // Another program with the device open, as /proc/<pid>/fd shows it, or no longer.
    void holder(const PseudoTerminal& terminal, bool holds) {
        const std::filesystem::path process = paths.proc / "4242";
        std::filesystem::remove_all(process);
        if (holds) {
            std::filesystem::create_directories(process / "fd");
            std::filesystem::create_symlink(terminal.slave(), process / "fd" / "3");
            testing::writeFile(process / "comm", "pppd\n");
        }
        terminal.openAndClose();
    }

    LinuxPortOptions options() {
        LinuxPortOptions o;
        o.paths = paths;
        o.mode = WatchWorker::Mode::Inline;
        o.now = [this] {
            return now;
        };
        o.openDevice = [this](const char* path) {
            ++opens;
            return openForWatching(path);
        };
        return o;
    }
    // The next tick.
    void tick() { now += 200ms; }

    testing::TempDir dir;
    profile::Store files;
    LinuxSystemPaths paths;
    SteadyTime now{};
    int opens = 0;
};

TEST_F(FakeSystem, APortIsPresentAsATerminalThatSysfsShows) {
    const PseudoTerminal terminal;
    std::filesystem::create_symlink(terminal.slave(), paths.dev / "ttyS1");
    struct Case {
        const char* note;
        const char* type;
        const char* port;
        const char* console;
        std::uint16_t word;
    };
    for (const Case& c :
         {Case{"a UART with an address", "4", "0x2F8", "N", 0x2F8},
          Case{"address without 0x, no console attribute", "4", "2f8", nullptr, 0x2F8},
          Case{"without an I/O address", "4", "0x0", "N", standInAddress(2)},
          Case{"no UART", "0", "0x2F8", "N", 0}, Case{"no type attribute", nullptr, "0x2F8", "N", 0},
          Case{"the system console", "4", "0x2F8", "Y", 0}}) {
        SCOPED_TRACE(c.note);
        sysfsEntry(terminal, c.type, c.port, c.console);
        const LinuxSerialPorts ports(files, dir / "none.INI", options());
        EXPECT_EQ(ports.biosWord(2), c.word);
    }
    EXPECT_EQ(LinuxSerialPorts(files, dir / "none.INI", options()).devicePath(3), paths.dev / "ttyS2");
}

// A file, a FIFO, a character device that is no terminal (no tty entry in sysfs), a terminal whose sysfs
// entry of the same name is another device's, a path to nothing.
TEST_F(FakeSystem, ADevicePathThatIsNoTerminalIsNotPresent) {
    const PseudoTerminal terminal;
    const PseudoTerminal other;
    for (const char* name : {"ttyS0", "ttyS1"}) {
        std::filesystem::create_directories(paths.sysClassTty / name);
        testing::writeFile(paths.sysClassTty / name / "type", "4\n");
        testing::writeFile(paths.sysClassTty / name / "port", "0x3F8\n");
    }
    testing::writeFile(paths.dev / "ttyS0", "");
    ASSERT_EQ(::mkfifo((paths.dev / "ttyS1").c_str(), 0600), 0);
    std::filesystem::create_symlink(terminal.slave(), paths.dev / "ttyS2");
    sysfsEntry(terminal, "4", "0x3E8");
    testing::writeFile(paths.sysClassTty / terminal.name() / "dev", deviceNumber(other.slave()) + "\n");
    testing::writeFile(dir / "quendal.INI",
                       "[Devices]\r\nCOM1=/dev/null\r\nCOM2=" + (paths.dev / "ttyS1").string() +
                           "\r\nCOM3=" + (paths.dev / "ttyS2").string() +
                           "\r\nCOM4=" + (dir / "nowhere").string() + "\r\n");
    LinuxSerialPorts ports(files, dir / "quendal.INI", options());
    for (int port = 1; port <= 4; ++port) {
        EXPECT_EQ(ports.biosWord(port), 0) << port;
    }
    EXPECT_EQ(LinuxSerialPorts(files, dir / "none.INI", options()).biosWord(1), 0); // <dev>/ttyS0, a file
    EXPECT_EQ(ports.readPort(0x3FE), 0);
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommNoHardware);
    EXPECT_EQ(opens, 0);
}

// USB modems have no I/O address. Making a device node takes privileges that a test may not have.
TEST_F(FakeSystem, AUsbModemGetsAStandInAddress) {
    if (::mknod((paths.dev / "ttyUSB0").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) != 0) {
        GTEST_SKIP() << "no right to make a device node";
    }
    std::filesystem::create_directories(paths.sysClassTty / "ttyUSB0");
    testing::writeFile(paths.sysClassTty / "ttyUSB0" / "dev", "1:3\n");
    testing::writeFile(dir / "quendal.INI", "[Devices]\r\nCOM4=" + (paths.dev / "ttyUSB0").string() + "\r\n");
    const LinuxSerialPorts ports(files, dir / "quendal.INI", options());
    EXPECT_EQ(ports.biosWord(4), standInAddress(4));
    EXPECT_NE(standInAddress(4), 0);
    EXPECT_NE(standInAddress(4), standInAddress(3));
}

TEST_F(FakeSystem, APortThatNobodyHoldsIsNeverOpened) {
    const PseudoTerminal terminal;
    attach(2, terminal, "0x2F8");
    LinuxSerialPorts ports(files, dir / "none.INI", options());
    ASSERT_EQ(ports.biosWord(2), 0x2F8);
    for (int i = 0; i < 5; ++i) {
        tick();
        EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommNotOpened);
        EXPECT_EQ(ports.readPort(0x2FE), 0);
        EXPECT_EQ(ports.readPort(0x2FC), 0);
        EXPECT_EQ(ports.readPort(0x2FD), 0);
    }
    EXPECT_EQ(opens, 0);
    EXPECT_EQ(descriptorsOn(terminal.slave()), 0);
    EXPECT_EQ(ports.readPort(0x2F8), 0); // not a register
    EXPECT_EQ(ports.readPort(0x2FF), 0);
    EXPECT_EQ(ports.openComm("COM2", 1024, 1024), kCommNoHardware); // never opened for data
    EXPECT_EQ(ports.openComm("COM7", 0, 0), kCommBadName);
}

// The descriptor is opened once while another program holds the port and closed at the first sampling
// after it let go; a pseudo-terminal's lines read down, its transmitter empty.
TEST_F(FakeSystem, TheDescriptorLivesAsLongAsTheHolder) {
    const PseudoTerminal terminal;
    attach(2, terminal, "0x2F8");
    LinuxSerialPorts ports(files, dir / "none.INI", options());
    ASSERT_EQ(ports.biosWord(2), 0x2F8);
    tick();
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommNotOpened);

    holder(terminal, true);
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommNotOpened); // the same sampling: the same state
    tick();
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommAlreadyOpen);
    EXPECT_EQ(descriptorsOn(terminal.slave()), 1);
    for (int i = 0; i < 10; ++i) {
        tick();
        EXPECT_EQ(ports.readPort(0x2FE), 0x00);
        EXPECT_EQ(ports.readPort(0x2FC), 0x00);
        EXPECT_EQ(ports.readPort(0x2FD), 0x40);
    }
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(ports.exclusivelyHeld(2));

    holder(terminal, false);
    tick();
    EXPECT_EQ(ports.readPort(0x2FD), 0x00);
    EXPECT_EQ(descriptorsOn(terminal.slave()), 0);
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommNotOpened);

    holder(terminal, true); // the next call: a new holding, a new descriptor
    tick();
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommAlreadyOpen);
    EXPECT_EQ(opens, 2);
}

// Without an open or close to notice, a holder is still found when the descriptor tables are looked at
// again, at the latest after half a minute.
TEST_F(FakeSystem, AHolderThatWentUnnoticedIsFoundLater) {
    const PseudoTerminal terminal;
    attach(2, terminal, "0x2F8");
    LinuxSerialPorts ports(files, dir / "none.INI", options());
    tick();
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommNotOpened);
    std::filesystem::create_directories(paths.proc / "4242" / "fd");
    std::filesystem::create_symlink(terminal.slave(), paths.proc / "4242" / "fd" / "3");
    now += 30s;
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommAlreadyOpen);
}

TEST_F(FakeSystem, LockFilesAndLocksMarkAHolder) {
    const PseudoTerminal terminal;
    attach(2, terminal, "0x2F8");
    LinuxSerialPorts ports(files, dir / "none.INI", options());
    ASSERT_EQ(ports.biosWord(2), 0x2F8);
    tick();
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommNotOpened);

    testing::writeFile(paths.runLock / "LCK..ttyS1", std::to_string(::getppid()) + "\n"); // by its COM name
    tick();
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommAlreadyOpen);
    EXPECT_EQ(descriptorsOn(terminal.slave()), 1);
    std::filesystem::remove(paths.runLock / "LCK..ttyS1");
    tick();
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommNotOpened);
    EXPECT_EQ(descriptorsOn(terminal.slave()), 0);

    testing::writeFile(paths.proc / "locks",
                       "1: FLOCK  ADVISORY  WRITE 4242 " + lockedInode(terminal.slave()) + " 0 EOF\n");
    tick();
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommAlreadyOpen);
}

// A holder that set TIOCEXCL makes the open fail with EBUSY (for everyone but root): the port is in use,
// its lines read 0, and the open is not tried again while that holder holds it.
TEST_F(FakeSystem, AnExclusiveHolder) {
    const PseudoTerminal terminal;
    attach(2, terminal, "0x2F8");
    LinuxPortOptions o = options();
    o.openDevice = [this](const char*) {
        ++opens;
        errno = EBUSY;
        return -1;
    };
    LinuxSerialPorts ports(files, dir / "none.INI", o);
    ASSERT_EQ(ports.biosWord(2), 0x2F8);
    holder(terminal, true);
    for (int i = 0; i < 5; ++i) {
        tick();
        EXPECT_EQ(ports.readPort(0x2FE), 0);
        EXPECT_EQ(ports.readPort(0x2FD), 0);
        EXPECT_TRUE(ports.exclusivelyHeld(2));
        EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommAlreadyOpen);
    }
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(ports.exclusivelyHeld(1));

    holder(terminal, false);
    tick();
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommNotOpened);
    EXPECT_FALSE(ports.exclusivelyHeld(2));
}

// An unplugged USB modem: first the descriptor fails (hung up), then the device node is gone. The port stays
// present with its lines down, nothing crashes; a dialer that still holds its lock keeps the port in use.
TEST_F(FakeSystem, ADeviceThatDisappearsReadsAsLinesDown) {
    PseudoTerminal terminal;
    attach(2, terminal, "0x2F8");
    LinuxSerialPorts ports(files, dir / "none.INI", options());
    ASSERT_EQ(ports.biosWord(2), 0x2F8);
    holder(terminal, true);
    testing::writeFile(paths.runLock / "LCK..ttyS1", std::to_string(::getppid()) + "\n");
    tick();
    EXPECT_EQ(ports.readPort(0x2FD), 0x40);
    EXPECT_EQ(descriptorsOn(terminal.slave()), 1);

    terminal.hangUp();
    tick();
    EXPECT_EQ(ports.readPort(0x2FD), 0x00);
    EXPECT_EQ(descriptorsOn(terminal.slave()), 0);
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommAlreadyOpen);

    std::filesystem::remove(paths.dev / "ttyS1");
    EXPECT_EQ(ports.biosWord(2), 0x2F8); // still present: presence is what detection found
    for (int i = 0; i < 3; ++i) {
        tick();
        EXPECT_EQ(ports.readPort(0x2FE), 0);
        EXPECT_EQ(ports.readPort(0x2FD), 0);
        EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommAlreadyOpen);
    }
    std::filesystem::remove(paths.runLock / "LCK..ttyS1");
    tick();
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommNotOpened);
    EXPECT_EQ(opens, 1);
}

// Choosing another port ends the watch of the old one at the first sampling of the new one, and with it its
// descriptor. Chosen again, the old port starts from nothing.
TEST_F(FakeSystem, ChoosingAnotherPortEndsTheWatchOfTheOldOne) {
    const PseudoTerminal first;
    const PseudoTerminal second;
    attach(1, first, "0x3F8");
    attach(2, second, "0x2F8");
    LinuxPortOptions o = options();
    o.mode = WatchWorker::Mode::Manual;
    LinuxSerialPorts ports(files, dir / "none.INI", o);
    ASSERT_EQ(ports.biosWord(1), 0x3F8);
    ASSERT_EQ(ports.biosWord(2), 0x2F8);
    holder(second, true);
    for (int i = 0; i < 2; ++i) {
        tick();
        ports.readPort(0x2FD);
        ports.worker().turn();
    }
    EXPECT_EQ(ports.readPort(0x2FD), 0x40);
    EXPECT_EQ(descriptorsOn(second.slave()), 1);

    tick();
    ports.readPort(0x3FE);
    ports.worker().turn();
    EXPECT_EQ(descriptorsOn(second.slave()), 0);
    EXPECT_EQ(descriptorsOn(first.slave()), 0);
    tick();
    EXPECT_EQ(ports.readPort(0x2FD), 0x00);
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommAlreadyOpen);
}

// The user interface stands still for seconds (no sampling) while a dialer holds the port: the watch goes
// on, with its descriptor, so the next sampling sees the lines as they were and the device is not opened
// again (every open raises DTR and RTS). Once the holder has gone, the worker's own cycle lets go of the
// descriptor, also while nothing samples.
TEST_F(FakeSystem, AStalledSamplingKeepsTheWatchWhileTheHolderHolds) {
    const PseudoTerminal terminal;
    attach(2, terminal, "0x2F8");
    LinuxPortOptions o = options();
    o.mode = WatchWorker::Mode::Manual;
    LinuxSerialPorts ports(files, dir / "none.INI", o);
    ASSERT_EQ(ports.biosWord(2), 0x2F8);
    holder(terminal, true);
    tick();
    EXPECT_EQ(ports.readPort(0x2FD), 0x00); // not seen yet
    ports.worker().turn();
    tick();
    EXPECT_EQ(ports.readPort(0x2FD), 0x40);
    ports.worker().turn();

    for (int second = 0; second < 10; ++second) {
        now += 1s;
        ports.worker().turn(); // the worker thread wakes, nothing asked
        EXPECT_EQ(descriptorsOn(terminal.slave()), 1) << second;
    }
    tick();
    EXPECT_EQ(ports.readPort(0x2FD), 0x40);
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommAlreadyOpen);
    ports.worker().turn();
    EXPECT_EQ(opens, 1);

    holder(terminal, false);
    now += 3s;
    ports.worker().turn();
    EXPECT_EQ(descriptorsOn(terminal.slave()), 0);
    tick();
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommNotOpened);
    EXPECT_EQ(opens, 1);
}

// Before the worker's first cycle of a port nothing is known of it: it counts as in use with its lines
// down, since a wrong "free" would hide the cost window and end a running call.
TEST_F(FakeSystem, APortNotYetSeenCountsAsInUse) {
    const PseudoTerminal terminal;
    attach(2, terminal, "0x2F8");
    LinuxPortOptions o = options();
    o.mode = WatchWorker::Mode::Background;
    o.now = [] {
        return std::chrono::steady_clock::now();
    };
    LinuxSerialPorts ports(files, dir / "none.INI", o);
    ASSERT_EQ(ports.biosWord(2), 0x2F8);
    EXPECT_EQ(ports.openComm("COM2", 0, 0), kCommAlreadyOpen);
    EXPECT_EQ(ports.readPort(0x2FE), 0);
}

// On its own thread the worker serves each sampling after it asked, and gives its view to the next one.
TEST_F(FakeSystem, TheWorkerThreadServesTheSamplings) {
    const PseudoTerminal terminal;
    attach(2, terminal, "0x2F8");
    std::atomic<int> openings = 0;
    WatchWorker worker(
        paths, WatchWorker::Mode::Background, [] { return std::chrono::steady_clock::now(); },
        [&openings](const char* path) {
            ++openings;
            return openForWatching(path);
        });
    const std::filesystem::path device = paths.dev / "ttyS1";
    holder(terminal, true);
    EXPECT_FALSE(worker.sample(2, device));
    worker.waitUntilServed();
    std::optional<PortView> view = worker.sample(2, device);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->inUse);
    EXPECT_EQ(view->registers, (UartRegisters{0, 0, 0x40}));
    worker.waitUntilServed();
    EXPECT_EQ(openings, 1);

    holder(terminal, false);
    worker.sample(2, device);
    worker.waitUntilServed();
    view = worker.sample(2, device);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->inUse);
    EXPECT_EQ(view->registers, UartRegisters{});
}

// As root the serial driver's table shows the lines of a ttyS port without a descriptor, also of a port
// that nobody holds.
TEST_F(FakeSystem, TheDriverTableNeedsNoDescriptor) {
    testing::writeFile(paths.dev / "ttyS1", "");
    std::filesystem::create_directories(paths.proc / "tty" / "driver");
    const auto table = [this](const char* line) {
        testing::writeFile(
            paths.proc / "tty" / "driver" / "serial",
            std::string("serinfo:1.0 driver revision:\n0: uart:16550A port:000003F8 irq:4 tx:0 "
                        "rx:0\n") +
                line + "\n");
    };
    int openings = 0;
    DeviceWatch watch(
        paths, [&openings](const char*) { return ++openings, -1; }, closeAtOnce);
    table("1: uart:16550A port:000002F8 irq:3 tx:10 rx:20 RTS|CTS|DTR|DSR|CD");
    PortView view = watch.cycle(paths.dev / "ttyS1", now);
    EXPECT_EQ(view.registers, (UartRegisters{0xB0, 0x03, 0x40}));
    EXPECT_FALSE(view.inUse);
    table("1: uart:16550A port:000002F8 irq:3 tx:10 rx:25 RTS|CTS|DTR|DSR|CD");
    EXPECT_EQ(watch.cycle(paths.dev / "ttyS1", now += 200ms).registers, (UartRegisters{0xB0, 0x03, 0x41}));
    testing::writeFile(paths.runLock / "LCK..ttyS1", std::to_string(::getppid()) + "\n");
    table("1: uart:16550A port:000002F8 irq:3 tx:14 rx:25 CTS|DSR");
    view = watch.cycle(paths.dev / "ttyS1", now += 200ms);
    EXPECT_EQ(view.registers, (UartRegisters{0x30, 0x00, 0x00}));
    EXPECT_TRUE(view.inUse);
    EXPECT_EQ(openings, 0);
}

} // namespace
} // namespace quendal::port

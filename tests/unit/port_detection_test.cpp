#include "port/linux_serial_ports.h"
#include "port/port_detection.h"
#include "port/simulated_modem.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace quendal::port {
namespace {

TEST(PortDetection, FindsThePresentPortsAndTheirRange) {
    struct Case {
        std::array<std::uint16_t, 4> words;
        std::array<bool, 4> present;
        std::int16_t min;
        std::int16_t max;
    };
    for (const Case& c : {Case{{0x3F8, 0x2F8, 0, 0}, {true, true, false, false}, 1, 2},
                          Case{{0, 0x2F8, 0, 0x2E8}, {false, true, false, true}, 2, 4},
                          Case{{0, 0, 0, 0}, {false, false, false, false}, 0, 0}}) {
        testing::FakePorts ports;
        ports.words = c.words;
        MeterState meter;
        detectPorts(meter, ports);
        EXPECT_EQ(meter.comPresent, c.present);
        EXPECT_EQ(meter.minComPort, c.min);
        EXPECT_EQ(meter.maxComPort, c.max);
    }
}

TEST(PortDetection, SimulatedModemsReadTheirFiles) {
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

// A stand-in for /sys/class/tty and /dev in a temporary directory; nothing is opened.
TEST(PortDetection, LinuxPortsComeFromSysfsAndTheDevicesSection) {
    testing::TempDir dir;
    const auto tty = [&](const std::string& name, const char* type, const char* port, const char* console) {
        std::filesystem::create_directories(dir / "sys" / name);
        testing::writeFile(dir / ("dev-" + name), "");
        if (type != nullptr) {
            testing::writeFile(dir / "sys" / name / "type", std::string(type) + "\n");
            testing::writeFile(dir / "sys" / name / "port", std::string(port) + "\n");
        }
        if (console != nullptr) {
            testing::writeFile(dir / "sys" / name / "console", std::string(console) + "\n");
        }
    };
    tty("ttyS0", "4", "0x3F8", "Y"); // the system console
    tty("ttyS1", "4", "0x2F8", "N");
    tty("ttyS2", "0", "0x3E8", nullptr); // no UART
    tty("ttyUSB0", nullptr, nullptr, nullptr);
    testing::writeFile(dir / "quendal.INI", "[Devices]\r\nCOM1=" + (dir / "dev-ttyS0").string() +
                                                "\r\nCOM2=" + (dir / "dev-ttyS1").string() +
                                                "\r\nCOM3=" + (dir / "dev-ttyS2").string() +
                                                "\r\nCOM4=" + (dir / "dev-ttyUSB0").string() + "\r\n");
    // The device files are named dev-<name>; link them to <name> so that sysfs is found by the device's name.
    for (const char* name : {"ttyS0", "ttyS1", "ttyS2", "ttyUSB0"}) {
        std::filesystem::create_directories(dir / "dev");
        std::filesystem::rename(dir / (std::string("dev-") + name), dir / "dev" / name);
        std::filesystem::create_symlink(dir / "dev" / name, dir / (std::string("dev-") + name));
    }
    const LinuxSerialPorts ports(dir / "quendal.INI", dir / "sys");
    EXPECT_EQ(ports.biosWord(1), 0);
    EXPECT_EQ(ports.biosWord(2), 0x2F8);
    EXPECT_EQ(ports.biosWord(3), 0);
    EXPECT_EQ(ports.biosWord(4), standInAddress(4));
    EXPECT_NE(standInAddress(4), 0);

    const LinuxSerialPorts defaults(dir / "none.INI", dir / "sys");
    EXPECT_EQ(defaults.devicePath(3), "/dev/ttyS2");
}

} // namespace
} // namespace quendal::port

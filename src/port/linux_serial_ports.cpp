// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/linux_serial_ports.h"

#include "port/comm_probe.h"
#include "port/small_file.h"
#include "store/profile.h"

#include <charconv>
#include <string_view>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <system_error>

namespace quendal::port {
namespace {

// The view of a port before the first cycle of its watch.
constexpr PortView kNotSeenYet{.registers = {}, .inUse = true, .exclusive = false};

// The first line of a sysfs attribute, without its line end; empty when it cannot be read.
std::string readAttribute(const std::filesystem::path& file) {
    std::string line = readSmallFile(file, 256).value_or("");
    line = line.substr(0, line.find('\n'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
        line.pop_back();
    }
    return line;
}

std::uint16_t parseIoAddress(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    }
    unsigned long value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || error != std::errc() || last != text.data() + text.size() || value > 0xFFFF) {
        return 0;
    }
    return static_cast<std::uint16_t>(value);
}

bool isUsbSerial(std::string_view name) {
    return name.starts_with("ttyUSB") || name.starts_with("ttyACM");
}

bool validPort(int port) {
    return port >= 1 && port <= 4;
}

} // namespace

std::uint16_t standInAddress(int port) {
    return static_cast<std::uint16_t>(0xFF00 + 8 * (port - 1));
}

LinuxSerialPorts::LinuxSerialPorts(profile::Store& files, std::filesystem::path settingsFile,
                                   const LinuxPortOptions& options)
    : files_(files), settingsFile_(std::move(settingsFile)), paths_(options.paths), now_(options.now),
      worker_(options.paths, options.mode, options.now, options.openDevice) {}

std::filesystem::path standardDevice(const LinuxSystemPaths& paths, int port) {
    return paths.dev / ("ttyS" + std::to_string(port - 1));
}

std::filesystem::path LinuxSerialPorts::devicePath(int port) const {
    const std::string key = "COM" + std::to_string(port);
    const std::filesystem::path fallback = standardDevice(paths_, port);
    const std::string device = files_.readString(settingsFile_, "Devices", key, fallback.string());
    return device.empty() ? fallback : std::filesystem::path(device);
}

// The table is read once per port, at port detection: a port keeps the device and the address found then
// (a USB modem unplugged later is a present port whose lines read 0).
std::uint16_t LinuxSerialPorts::biosWord(int port) const {
    if (!validPort(port)) {
        return 0;
    }
    Port& entry = ports_[static_cast<std::size_t>(port - 1)];
    if (!entry.address) {
        entry.device = devicePath(port);
        entry.address = presentAddress(port, entry.device);
    }
    return *entry.address;
}

// The base address of COM port as the device `configured`, its stand-in for one without an address; 0 when
// the device is not present.
std::uint16_t LinuxSerialPorts::presentAddress(int port, const std::filesystem::path& configured) const {
    std::error_code error;
    const std::filesystem::path device = std::filesystem::canonical(configured, error);
    struct stat status {};
    if (error || ::stat(device.c_str(), &status) != 0 || !S_ISCHR(status.st_mode)) {
        return 0; // no such device, or no terminal (a file, a FIFO)
    }
    const std::string name = device.filename().string();
    const std::filesystem::path attributes = paths_.sysClassTty / name;
    const std::string number =
        std::to_string(::major(status.st_rdev)) + ":" + std::to_string(::minor(status.st_rdev));
    if (readAttribute(attributes / "dev") != number || readAttribute(attributes / "console") == "Y") {
        return 0; // no terminal (or another one than the name says), or the system console
    }
    if (isUsbSerial(name)) {
        return standInAddress(port);
    }
    const std::string type = readAttribute(attributes / "type");
    if (type.empty() || type == "0") {
        return 0;
    }
    const std::uint16_t address = parseIoAddress(readAttribute(attributes / "port"));
    return address != 0 ? address : standInAddress(port);
}

std::uint8_t LinuxSerialPorts::readPort(std::uint16_t address) {
    for (int port = 1; port <= 4; ++port) {
        const std::uint16_t base = biosWord(port);
        const int offset = static_cast<int>(address) - static_cast<int>(base);
        if (base == 0 || offset < kModemControlOffset || offset > kModemStatusOffset) {
            continue;
        }
        const UartRegisters& registers = sample(port).registers;
        return offset == kModemControlOffset ? registers.mcr
               : offset == kLineStatusOffset ? registers.lsr
                                             : registers.msr;
    }
    return 0;
}

int LinuxSerialPorts::openComm(std::string_view name, int inQueueSize, int outQueueSize) {
    const int port = commPortNumber(name);
    if (port == 0) {
        return kCommBadName;
    }
    if (biosWord(port) == 0) {
        return kCommNoHardware;
    }
    return probeResult(sample(port).inUse, inQueueSize, outQueueSize);
}

int LinuxSerialPorts::closeComm(int /*handle*/) {
    return kCommBadName; // openComm hands out no handles
}

bool LinuxSerialPorts::exclusivelyHeld(int port) const {
    return validPort(port) && ports_[static_cast<std::size_t>(port - 1)].view.exclusive;
}

// The view of the port in this sampling. The first access of a sampling takes the latest view of the port's
// watch and asks it for a new cycle; without a view of the watch the port keeps the one it has. A port
// sampled after another one (chosen again) starts from nothing, as its watch does.
const PortView& LinuxSerialPorts::sample(int port) {
    Port& entry = ports_[static_cast<std::size_t>(port - 1)];
    if (port != sampledPort_) {
        sampledPort_ = port;
        entry.sampled.reset();
        entry.view = kNotSeenYet;
    }
    const SteadyTime now = now_();
    if (!entry.sampled || now - *entry.sampled >= kSamplingSpan) {
        entry.sampled = now;
        if (const std::optional<PortView> latest = worker_.sample(port, entry.device)) {
            entry.view = *latest;
        }
    }
    return entry.view;
}

} // namespace quendal::port

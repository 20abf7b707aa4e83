#include "port/linux_serial_ports.h"

#include "store/profile.h"

#include <charconv>
#include <fstream>
#include <string_view>
#include <system_error>

namespace quendal::port {
namespace {

// The first line of a sysfs attribute, without its line end; empty when it cannot be read.
std::string readAttribute(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) {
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

} // namespace

std::uint16_t standInAddress(int port) {
    return static_cast<std::uint16_t>(0xFF00 + 8 * (port - 1));
}

std::filesystem::path LinuxSerialPorts::devicePath(int port) const {
    const std::string key = "COM" + std::to_string(port);
    const std::string fallback = "/dev/ttyS" + std::to_string(port - 1);
    const std::string device = profile::readString(settingsFile_, "Devices", key, fallback);
    return device.empty() ? std::filesystem::path(fallback) : std::filesystem::path(device);
}

std::uint16_t LinuxSerialPorts::biosWord(int port) const {
    if (port < 1 || port > 4) {
        return 0;
    }
    std::error_code error;
    const std::filesystem::path device = std::filesystem::canonical(devicePath(port), error);
    if (error) {
        return 0; // no such device
    }
    const std::string name = device.filename().string();
    const std::filesystem::path attributes = sysClassTty_ / name;
    if (isUsbSerial(name)) {
        return std::filesystem::exists(attributes, error) ? standInAddress(port) : 0;
    }
    const std::string type = readAttribute(attributes / "type");
    if (type.empty() || type == "0" || readAttribute(attributes / "console") == "Y") {
        return 0;
    }
    const std::uint16_t address = parseIoAddress(readAttribute(attributes / "port"));
    return address != 0 ? address : standInAddress(port);
}

} // namespace quendal::port

#pragma once

// The real serial ports. COM n (1 to 4) is the device that the settings file names in section "Devices",
// key "COM1" to "COM4" (read only, never written), by default /dev/ttyS0 to /dev/ttyS3. The kernel's view
// in sysfs stands in for the BIOS table: a port is present when its device exists, its UART type is not 0
// and it is not the system console; its base address is the one sysfs shows. USB modems (ttyUSB, ttyACM)
// have no I/O address and get a stand-in. Nothing here opens a device.

#include "port/port_hardware.h"

#include <filesystem>
#include <string>

namespace quendal::port {

class LinuxSerialPorts final : public PortHardware {
  public:
    LinuxSerialPorts(std::filesystem::path settingsFile, std::filesystem::path sysClassTty = "/sys/class/tty")
        : settingsFile_(std::move(settingsFile)), sysClassTty_(std::move(sysClassTty)) {}

    std::uint16_t biosWord(int port) const override;
    // The device of COM port (1 to 4).
    std::filesystem::path devicePath(int port) const;

  private:
    std::filesystem::path settingsFile_;
    std::filesystem::path sysClassTty_;
};

// The address that stands in for a present port without an I/O address: nonzero and distinct per port.
std::uint16_t standInAddress(int port);

} // namespace quendal::port

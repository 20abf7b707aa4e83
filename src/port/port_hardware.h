#pragma once

#include <cstdint>

namespace quendal::port {

// The serial hardware as the meter sees it: a table of base addresses of COM1 to COM4, as the PC's BIOS
// kept it. The real backend reads the Linux serial ports, the simulated one the COM<n>.SIM files.
class PortHardware {
  public:
    virtual ~PortHardware() = default;
    // The base address of COM port (1 to 4), 0 when the port does not exist.
    virtual std::uint16_t biosWord(int port) const = 0;
};

} // namespace quendal::port

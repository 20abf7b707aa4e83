// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The three UART registers of a port, composed from the kernel's view of its lines.

#include <cstdint>
#include <optional>

namespace quendal::port {

struct UartRegisters {
    std::uint8_t msr = 0; // modem status: CTS 0x10, DSR 0x20, RI 0x40, DCD 0x80
    std::uint8_t mcr = 0; // modem control: DTR 0x01, RTS 0x02
    std::uint8_t lsr = 0; // line status: data ready 0x01, transmitter empty 0x40
    bool operator==(const UartRegisters&) const = default;
};

// One reading of a port's lines: the TIOCM_* bits that are set, the byte counters where the source has
// them, and whether the transmitter is empty (true where the source cannot tell).
struct LineReadings {
    int modemBits = 0;
    std::optional<std::uint32_t> received;
    std::optional<std::uint32_t> transmitted;
    bool transmitterEmpty = true;
};

// Composes the registers of successive readings of one port: data ready when the receive counter moved
// since the previous reading, the transmitter busy when it says so or when the transmit counter moved.
class RegisterComposer {
  public:
    UartRegisters compose(const LineReadings& readings);
    // Forgets the counters, so that the next reading starts afresh (another source, another descriptor).
    void reset();

  private:
    std::optional<std::uint32_t> received_;
    std::optional<std::uint32_t> transmitted_;
};

} // namespace quendal::port

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/uart_registers.h"

#include <sys/ioctl.h>

namespace quendal::port {
namespace {

// Translates TIOCM_* bits and byte counters into UART register bytes. The modem bits map directly,
// while the line status also compares the counters with those the previous compose() stored. One
// composer therefore has to see the readings of one port in order.
constexpr std::uint8_t kDcd = 0x80;
constexpr std::uint8_t kRi = 0x40;
constexpr std::uint8_t kDsr = 0x20;
constexpr std::uint8_t kCts = 0x10;
constexpr std::uint8_t kRts = 0x02;
constexpr std::uint8_t kDtr = 0x01;
constexpr std::uint8_t kTransmitterEmpty = 0x40;
constexpr std::uint8_t kDataReady = 0x01;

std::uint8_t bitIf(bool set, std::uint8_t bit) {
    return set ? bit : 0;
}

// A counter missing on either side counts as no movement, so the first reading after reset() shows
// no data ready. Testing for inequality also catches a counter that wrapped to a smaller value.
bool moved(const std::optional<std::uint32_t>& before, const std::optional<std::uint32_t>& now) {
    return before && now && *before != *now;
}

} // namespace

UartRegisters RegisterComposer::compose(const LineReadings& readings) {
    const int bits = readings.modemBits;
    UartRegisters registers;
    registers.msr = static_cast<std::uint8_t>(
        bitIf((bits & TIOCM_CAR) != 0, kDcd) | bitIf((bits & TIOCM_RNG) != 0, kRi) |
        bitIf((bits & TIOCM_DSR) != 0, kDsr) | bitIf((bits & TIOCM_CTS) != 0, kCts));
    registers.mcr = static_cast<std::uint8_t>(bitIf((bits & TIOCM_RTS) != 0, kRts) |
                                              bitIf((bits & TIOCM_DTR) != 0, kDtr));
    // A transmit counter going from 100 to 108 clears 0x40 even if transmitterEmpty is true.
    const bool sent = moved(transmitted_, readings.transmitted);
    registers.lsr = static_cast<std::uint8_t>(bitIf(readings.transmitterEmpty && !sent, kTransmitterEmpty) |
                                              bitIf(moved(received_, readings.received), kDataReady));
    // Stored only after both comparisons; an absent counter replaces the old one too, leaving the
    // next reading no baseline.
    received_ = readings.received;
    transmitted_ = readings.transmitted;
    return registers;
}

void RegisterComposer::reset() {
    received_.reset();
    transmitted_.reset();
}

} // namespace quendal::port

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/serial_driver_info.h"
#include "port/uart_registers.h"

#include <gtest/gtest.h>
#include <sys/ioctl.h>

namespace quendal::port {
namespace {

TEST(UartRegisters, ModemLinesTakeTheirRegisterBits) {
    struct Case {
        int bits;
        std::uint8_t msr, mcr;
    };
    for (const Case& c : {Case{0, 0x00, 0x00}, Case{TIOCM_CAR, 0x80, 0x00}, Case{TIOCM_RNG, 0x40, 0x00},
                          Case{TIOCM_DSR, 0x20, 0x00}, Case{TIOCM_CTS, 0x10, 0x00},
                          Case{TIOCM_DTR, 0x00, 0x01}, Case{TIOCM_RTS, 0x00, 0x02},
                          Case{TIOCM_CAR | TIOCM_DSR | TIOCM_CTS | TIOCM_DTR | TIOCM_RTS, 0xB0, 0x03},
                          // bits without a register place (secondary lines, LE) change nothing
                          Case{TIOCM_LE | TIOCM_ST | TIOCM_SR, 0x00, 0x00}}) {
        RegisterComposer composer;
        LineReadings readings;
        readings.modemBits = c.bits;
        const UartRegisters registers = composer.compose(readings);
        EXPECT_EQ(registers.msr, c.msr) << c.bits;
        EXPECT_EQ(registers.mcr, c.mcr) << c.bits;
        EXPECT_EQ(registers.lsr, 0x40) << c.bits; // a transmitter nobody reports on counts as empty
    }
}

// Data ready when the receive counter moved since the previous reading, the transmitter busy when it says
// so or when the transmit counter moved; no reading before the first says anything moved.
TEST(UartRegisters, CountersThatMoveSinceThePreviousReading) {
    RegisterComposer composer;
    const auto lsrOf = [&composer](std::optional<std::uint32_t> rx, std::optional<std::uint32_t> tx,
                                   bool empty = true) {
        LineReadings readings;
        readings.received = rx;
        readings.transmitted = tx;
        readings.transmitterEmpty = empty;
        return composer.compose(readings).lsr;
    };
    EXPECT_EQ(lsrOf(100, 50), 0x40);
    EXPECT_EQ(lsrOf(100, 50), 0x40);
    EXPECT_EQ(lsrOf(160, 50), 0x41);
    EXPECT_EQ(lsrOf(160, 50), 0x40); // nothing new since
    EXPECT_EQ(lsrOf(160, 51), 0x00);
    EXPECT_EQ(lsrOf(5, 51), 0x41); // a counter that wrapped or was reset moved too
    EXPECT_EQ(lsrOf(5, 51, false), 0x00);
    EXPECT_EQ(lsrOf(std::nullopt, std::nullopt), 0x40);
    EXPECT_EQ(lsrOf(9, 51), 0x40); // after a reading without counters, nothing to compare with
    composer.reset();
    EXPECT_EQ(lsrOf(10, 52), 0x40);
}

TEST(SerialDriverInfo, LinesAndCountersOfTheDriverTable) {
    const std::string table = "serinfo:1.0 driver revision:\n"
                              "0: uart:16550A port:000003F8 irq:4 tx:12 rx:34 RTS|CTS|DTR|DSR|CD\n"
                              "1: uart:16550A port:000002F8 irq:3 tx:0 rx:7 fe:2 oe:1 CTS|RI\n"
                              "2: uart:16550A port:000003E8 irq:4 tx:0 rx:0\n"
                              "3: uart:unknown port:000002E8 irq:3\n"
                              "4: uart:16550A mmio:0xFE215040 irq:29\n"
                              "11: uart:16550A port:00000000 irq:0 tx:1 rx:1 DSR\n";
    struct Case {
        int line;
        bool shown;
        int bits;
        std::uint32_t tx, rx;
    };
    for (const Case& c : {Case{0, true, TIOCM_RTS | TIOCM_CTS | TIOCM_DTR | TIOCM_DSR | TIOCM_CAR, 12, 34},
                          Case{1, true, TIOCM_CTS | TIOCM_RNG, 0, 7}, Case{2, true, 0, 0, 0},
                          Case{3, false, 0, 0, 0}, // an unknown UART
                          Case{4, false, 0, 0, 0}, // a reader without the right to see the lines
                          Case{1 + 10, true, TIOCM_DSR, 1, 1}, Case{5, false, 0, 0, 0}}) {
        const std::optional<LineReadings> readings = parseSerialDriverInfo(table, c.line);
        ASSERT_EQ(readings.has_value(), c.shown) << c.line;
        if (readings) {
            EXPECT_EQ(readings->modemBits, c.bits) << c.line;
            EXPECT_EQ(readings->transmitted, c.tx) << c.line;
            EXPECT_EQ(readings->received, c.rx) << c.line;
        }
    }
    EXPECT_EQ(serialDriverLine("ttyS11"), 11);
    EXPECT_FALSE(serialDriverLine("ttyUSB0"));
    EXPECT_FALSE(serialDriverLine("ttyS"));
    EXPECT_FALSE(serialDriverLine("3"));
}

} // namespace
} // namespace quendal::port

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace quendal::port {

// Results of PortHardware::openComm below zero (the error codes of the communication driver the meter was
// written for). The probe knows a port to be free exactly by kCommNotOpened; every other result means in use.
inline constexpr int kCommBadName = -1;     // the name is no communication device ("COM1" to "COM4")
inline constexpr int kCommAlreadyOpen = -2; // another program has the port open
inline constexpr int kCommNotOpened = -4;   // queue sizes of 0 on a port that nobody holds: nothing opened
inline constexpr int kCommNoHardware = -10; // the port does not exist, or it cannot be opened for data here

// The offsets of the UART registers the meter reads from a port's base address (see readPort below).
inline constexpr std::uint16_t kModemControlOffset = 4;
inline constexpr std::uint16_t kLineStatusOffset = 5;
inline constexpr std::uint16_t kModemStatusOffset = 6;

// The reads of one sampling of the lines follow each other within microseconds, and the tick comes at
// least every 50 ms: reads of a port closer together than this are one sampling and see one state of it.
inline constexpr std::chrono::milliseconds kSamplingSpan{25};

// The serial hardware as the meter sees it: a table of base addresses of COM1 to COM4, as the PC's BIOS
// kept it, the 8250 UART registers at those addresses, and the open of a communication device that tells
// whether some program holds a port. The real backend reads the Linux serial ports, the simulated one the
// COM<n>.SIM files. Everything is called on the user-interface thread and returns without blocking.
class PortHardware {
  public:
    virtual ~PortHardware() = default;

    // The base address of COM port (1 to 4), 0 when the port does not exist. The table is what the first
    // call for the port (port detection) found, as a PC's BIOS table stays as it was at boot; the ports
    // found present stay present for the run, and the others absent.
    virtual std::uint16_t biosWord(int port) const = 0;

    // The byte at I/O address `address`: for the base address B of a present port, B+4 is the modem control
    // register (DTR 0x01, RTS 0x02), B+5 the line status register (data ready 0x01, transmitter empty 0x40)
    // and B+6 the modem status register (CTS 0x10, DSR 0x20, RI 0x40, DCD 0x80). Every other address reads 0.
    // A backend on real UART registers reads the byte and writes it back with interrupts disabled from the
    // read to the write; backends that compose the registers from the system's view of the port write
    // nothing back. Reads within kSamplingSpan of the first read of a sampling see one state of the port.
    virtual std::uint8_t readPort(std::uint16_t address) = 0;

    // Opens the communication device `name` ("COM1" to "COM4", any case) with the given queue sizes.
    // With both sizes 0 nothing is opened: the result is kCommNotOpened when no program holds the port and
    // kCommAlreadyOpen when one does. A result of 0 or more is a handle that the caller closes again with
    // closeComm; other results are the kComm errors above.
    virtual int openComm(std::string_view name, int inQueueSize, int outQueueSize) = 0;
    // Closes a handle that openComm returned: 0, or kCommBadName for a value that is no open handle.
    virtual int closeComm(int handle) = 0;

    // True while the program that holds COM port (1 to 4) has it to itself, so that its lines cannot be
    // read (they read 0 and the port counts as in use), as of the latest reading of the port.
    virtual bool exclusivelyHeld(int port) const = 0;

    // For a backend that learns of changes of its ports from the system and keeps what it read until then:
    // a descriptor that turns readable when a change waits, which the caller watches from then on (in the
    // event loop of the user-interface thread), calling takeChanges() whenever it is readable, before the
    // next sampling; the descriptor stays the backend's. -1, the default, for a backend that reads its ports
    // at every sampling.
    virtual int watchChanges() { return -1; }
    virtual void takeChanges() {}
};

} // namespace quendal::port

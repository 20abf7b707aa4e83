// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The serial driver's table in /proc/tty/driver/serial: for each ttyS line the UART, and for a reader with
// the right to see them (root) the byte counters and the lines that are up, without opening the port:
//   1: uart:16550A port:000002F8 irq:3 tx:1234 rx:5678 RTS|CTS|DTR|DSR|CD

#include "port/uart_registers.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace quendal::port {

// The line number of a kernel device name ttyS<n>; nothing for other names.
std::optional<int> serialDriverLine(std::string_view kernelName);

// The readings of `line` in the table's text; nothing when the table does not show its lines.
std::optional<LineReadings> parseSerialDriverInfo(std::string_view text, int line);

// The readings of the device with kernel name `kernelName` from <proc>/tty/driver/serial; nothing when
// the device is no ttyS line or the table cannot be read or does not show its lines.
std::optional<LineReadings> readSerialDriverInfo(const std::filesystem::path& proc,
                                                 std::string_view kernelName);

} // namespace quendal::port

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lines of a port read through a descriptor: TIOCMGET for the modem lines, TIOCGICOUNT for the receive
// counter, TIOCSERGETLSR for the transmitter. A call that the device does not support gives 0 for its bits
// (the transmitter then counts as empty): a pseudo-terminal has no modem lines and reads as lines down.

#include "port/uart_registers.h"

#include <optional>

namespace quendal::port {

// The readings of the terminal open as `fd`; nothing when the device is gone (unplugged, hung up).
std::optional<LineReadings> readTerminalLines(int fd);

} // namespace quendal::port

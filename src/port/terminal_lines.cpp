// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/terminal_lines.h"

#include <cerrno>
#include <linux/serial.h>
#include <sys/ioctl.h>

namespace quendal::port {
namespace {

// The errors of a device that is no longer there; any other failure means the call is not supported.
bool deviceGone(int error) {
    return error == EIO || error == ENXIO || error == ENODEV || error == EBADF;
}

} // namespace

std::optional<LineReadings> readTerminalLines(int fd) {
    LineReadings readings;
    int bits = 0;
    if (::ioctl(fd, TIOCMGET, &bits) == 0) {
        readings.modemBits = bits;
    } else if (deviceGone(errno)) {
        return std::nullopt;
    }
    serial_icounter_struct counters{};
    if (::ioctl(fd, TIOCGICOUNT, &counters) == 0) {
        readings.received = static_cast<std::uint32_t>(counters.rx);
    } else if (deviceGone(errno)) {
        return std::nullopt;
    }
    unsigned int lineStatus = 0;
    if (::ioctl(fd, TIOCSERGETLSR, &lineStatus) == 0) {
        readings.transmitterEmpty = (lineStatus & TIOCSER_TEMT) != 0;
    } else if (deviceGone(errno)) {
        return std::nullopt;
    }
    return readings;
}

} // namespace quendal::port

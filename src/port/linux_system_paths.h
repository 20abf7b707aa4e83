// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace quendal::port {

// Where the Linux serial backend finds the system's view of the ports; tests point them at fake trees.
struct LinuxSystemPaths {
    std::filesystem::path sysClassTty = "/sys/class/tty"; // presence, UART type, base address, console
    std::filesystem::path proc = "/proc";                 // tty/driver/serial, locks, <pid>/fd
    std::filesystem::path runLock = "/run/lock";          // UUCP lock files
    std::filesystem::path varLock = "/var/lock";
    std::filesystem::path dev = "/dev"; // the default devices ttyS0 to ttyS3; lock names of paths below it
};

} // namespace quendal::port

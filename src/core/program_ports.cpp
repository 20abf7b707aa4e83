// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/program_ports.h"

#include "port/linux_serial_ports.h"
#include "port/simulated_modem.h"
#include "store/program_files.h"

namespace quendal::core {

// Picks the port implementation by the flag and passes its ownership to the caller; the serial
// ports keep to `files` and the settings path, the simulated modems get the program directory
// alone.
std::unique_ptr<port::PortHardware> makePorts(bool simulate, const platform::ProgramPaths& paths,
                                              profile::Store& files) {
    if (simulate) {
        return std::make_unique<port::SimulatedModems>(paths.directory);
    }
    return std::make_unique<port::LinuxSerialPorts>(files, store::settingsPath(paths));
}

} // namespace quendal::core

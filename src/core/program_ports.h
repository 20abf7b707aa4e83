// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The serial hardware the program meters: the simulated modems of --simulate, else the Linux serial ports
// that the settings file names.

#include "platform/program_paths.h"
#include "port/port_hardware.h"
#include "store/profile.h"

#include <memory>

namespace quendal::core {

std::unique_ptr<port::PortHardware> makePorts(bool simulate, const platform::ProgramPaths& paths,
                                              profile::Store& files);

} // namespace quendal::core

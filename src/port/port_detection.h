// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/meter_state.h"
#include "port/port_hardware.h"

namespace quendal::port {

// Finds COM1 to COM4: fills comPresent, their base addresses (comBase) and the lowest and highest present
// port (0 when there is none). What it finds holds for the whole run.
void detectPorts(MeterState& meter, const PortHardware& hardware);

} // namespace quendal::port

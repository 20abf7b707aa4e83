// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/port_detection.h"

namespace quendal::port {

// Walks COM1 to COM4 upward, so the first nonzero address fixes the lowest port and each later one
// raises the highest: with COM2 and COM4 present they end as 2 and 4. With no port neither is
// written.
void detectPorts(MeterState& meter, const PortHardware& hardware) {
    bool found = false;
    for (int n = 1; n <= 4; ++n) {
        const std::uint16_t word = hardware.biosWord(n);
        const bool present = word != 0;
        meter.comBase[static_cast<std::size_t>(n - 1)] = word;
        meter.comPresent[static_cast<std::size_t>(n - 1)] = present;
        if (present) {
            meter.maxComPort = static_cast<std::int16_t>(n);
            if (!found) {
                meter.minComPort = static_cast<std::int16_t>(n);
                found = true;
            }
        }
    }
}

} // namespace quendal::port

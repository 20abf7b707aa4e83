// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/comm_probe.h"

#include "port/port_hardware.h"

namespace quendal::port {

// Turns a device name into its port number and a probe's findings into a result code, keeping no
// state between calls.
int commPortNumber(std::string_view name) {
    if (name.size() != 4 || (name[0] != 'C' && name[0] != 'c') || (name[1] != 'O' && name[1] != 'o') ||
        (name[2] != 'M' && name[2] != 'm') || name[3] < '1' || name[3] > '4') {
        return 0;
    }
    return name[3] - '0';
}

int probeResult(bool inUse, int inQueueSize, int outQueueSize) {
    if (inUse) {
        return kCommAlreadyOpen;
    }
    // On a free port, sizes 0 and 0 give kCommNotOpened, 1024 and 0 kCommNoHardware.
    return inQueueSize == 0 && outQueueSize == 0 ? kCommNotOpened : kCommNoHardware;
}

} // namespace quendal::port

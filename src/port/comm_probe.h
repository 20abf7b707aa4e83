// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parts of openComm that every backend shares: the device names and the result of the probe.

#include <string_view>

namespace quendal::port {

// The port number of a communication device name, "COM1" to "COM4" in any case; 0 for any other name.
int commPortNumber(std::string_view name);

// The result of openComm on a present port that a program holds (`inUse`) or not. No backend opens a port
// for data: that would raise DTR and RTS on a port that nobody else holds.
int probeResult(bool inUse, int inQueueSize, int outQueueSize);

} // namespace quendal::port

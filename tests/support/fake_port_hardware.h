// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A fake of the serial hardware for the tests of the logic: base addresses, register bytes by I/O address,
// and a scripted probe, with a record of every call.

#include "port/port_hardware.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::testing {

class FakePorts final : public port::PortHardware {
  public:
    std::uint16_t biosWord(int port) const override {
        return port >= 1 && port <= 4 ? words[static_cast<std::size_t>(port - 1)] : 0;
    }
    // The byte set for the address (0 when none), or what `onRead` gives when it is set.
    std::uint8_t readPort(std::uint16_t address) override {
        reads.push_back(address);
        if (onRead) {
            return onRead(address);
        }
        const auto found = bytes.find(address);
        return found == bytes.end() ? 0 : found->second;
    }
    int openComm(std::string_view name, int inQueueSize, int outQueueSize) override {
        opens.push_back({std::string(name), inQueueSize, outQueueSize});
        return openResult;
    }
    int closeComm(int handle) override {
        closes.push_back(handle);
        return 0;
    }
    bool exclusivelyHeld(int port) const override {
        return port >= 1 && port <= 4 && exclusive[static_cast<std::size_t>(port - 1)];
    }

    // Sets the modem control, line status and modem status registers of the port at `base`.
    void setRegisters(std::uint16_t base, std::uint8_t msr, std::uint8_t mcr, std::uint8_t lsr) {
        bytes[static_cast<std::uint16_t>(base + 4)] = mcr;
        bytes[static_cast<std::uint16_t>(base + 5)] = lsr;
        bytes[static_cast<std::uint16_t>(base + 6)] = msr;
    }

    struct Open {
        std::string name;
        int inQueueSize;
        int outQueueSize;
    };

    std::array<std::uint16_t, 4> words{0x3F8, 0x2F8, 0, 0};
    std::map<std::uint16_t, std::uint8_t> bytes;
    std::function<std::uint8_t(std::uint16_t)> onRead;
    int openResult = port::kCommNotOpened;
    std::array<bool, 4> exclusive{};

    std::vector<std::uint16_t> reads;
    std::vector<Open> opens;
    std::vector<int> closes;
};

} // namespace quendal::testing

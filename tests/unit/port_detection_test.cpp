// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/port_detection.h"
#include "support/fake_platform.h"

#include <gtest/gtest.h>

namespace quendal::port {
namespace {

// A word of 0 means the port is absent, and ports count from 1. Words {0, 0x2F8, 0, 0x2E8}
// therefore give the range 2 to 4, although port 3 inside it is absent, and four zeros give 0 for
// both ends.
TEST(PortDetection, FindsThePresentPortsAndTheirRange) {
    struct Case {
        std::array<std::uint16_t, 4> words;
        std::array<bool, 4> present;
        std::int16_t min;
        std::int16_t max;
    };
    for (const Case& c : {Case{{0x3F8, 0x2F8, 0, 0}, {true, true, false, false}, 1, 2},
                          Case{{0, 0x2F8, 0, 0x2E8}, {false, true, false, true}, 2, 4},
                          Case{{0, 0, 0, 0}, {false, false, false, false}, 0, 0}}) {
        testing::FakePorts ports;
        ports.words = c.words;
        MeterState meter;
        detectPorts(meter, ports);
        EXPECT_EQ(meter.comPresent, c.present);
        EXPECT_EQ(meter.comBase, c.words);
        EXPECT_EQ(meter.minComPort, c.min);
        EXPECT_EQ(meter.maxComPort, c.max);
    }
}

} // namespace
} // namespace quendal::port

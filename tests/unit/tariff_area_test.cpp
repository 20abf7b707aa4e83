// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tariff_area.h"

#include <gtest/gtest.h>

namespace quendal::core {
namespace {

TEST(TariffArea, AnAreaTheLibraryDoesNotListBecomesTheNearestListedOne) {
    struct Case {
        std::int32_t area;
        std::int32_t areaCount;
        std::int16_t expected;
    };
    const Case cases[] = {
        {0, 5, 0},
        {4, 5, 4},
        {5, 5, 4},
        {20, 5, 4},
        {-1, 5, 0},
        {15, 1, 0},
        {20, 0, 0},
        {0, 0, 0},
        {-3, 0, 0},
        {3, -1, 0},            // no areas at all
        {70000, 32767, 32766}, // beyond a 16-bit index
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nearestListedArea(c.area, c.areaCount), c.expected)
            << "area " << c.area << " of " << c.areaCount;
    }
}

} // namespace
} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tariff_area.h"

#include <algorithm>

namespace quendal::core {

std::int16_t nearestListedArea(std::int32_t area, std::int32_t areaCount) {
    if (areaCount <= 0) {
        return 0;
    }
    return static_cast<std::int16_t>(std::clamp(area, 0, std::min<std::int32_t>(areaCount, INT16_MAX) - 1));
}

} // namespace quendal::core

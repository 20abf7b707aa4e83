// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one bound for a tariff area index that comes in from outside the tariff library: the settings file,
// a phone book entry, the choice in the selection window. The library answers only for the areas it
// lists, so every such index passes here before it becomes zoneIndex or picks an area's item.

#include <cstdint>

namespace quendal::core {

// The listed area nearest to `area`: 0 below the first, the last (areaCount - 1) above it; 0 when the
// library lists no areas at all.
std::int16_t nearestListedArea(std::int32_t area, std::int32_t areaCount);

} // namespace quendal::core

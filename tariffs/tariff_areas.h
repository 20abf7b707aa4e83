// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace quendal::tarif96 {

// The distance zones of the Telekom tariff of 1996, in this order: City, Regio 50, Regio 200, Fern.
inline constexpr int kAreaCount = 4;

// The name of an area, or "" for an index the tariff does not list.
const char* areaName(int area);

} // namespace quendal::tarif96

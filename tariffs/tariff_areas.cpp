// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "tariff_areas.h"

#include <array>

namespace quendal::tarif96 {
namespace {

constexpr std::array<const char*, kAreaCount> kAreaNames = {"City", "Regio 50", "Regio 200", "Fern"};

} // namespace

const char* areaName(int area) {
    if (area < 0 || area >= kAreaCount) {
        return "";
    }
    return kAreaNames[static_cast<std::size_t>(area)];
}

} // namespace quendal::tarif96

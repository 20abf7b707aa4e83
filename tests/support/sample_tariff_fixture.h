// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The charging tests with the sample TARIF.DLL of the build (the tariff of 1996, 12 Pf per unit, "DM"),
// loaded as the program loads it.

#include "platform/module_loader.h"
#include "support/charging_fixture.h"

#include <filesystem>
#include <sys/stat.h>

namespace quendal::testing {

// The sample library's tariff areas, in its order.
inline constexpr std::int16_t kCity = 0;
inline constexpr std::int16_t kRegio50 = 1;
inline constexpr std::int16_t kRegio200 = 2;
inline constexpr std::int16_t kFern = 3;

class SampleTariffTest : public ChargingTest {
  protected:
    SampleTariffTest() {
        std::filesystem::copy_file(std::filesystem::path(QUENDAL_PROGRAM_DIR) / "TARIF.DLL",
                                   home / "TARIF.DLL");
        ::chmod((home / "TARIF.DLL").c_str(), 0755);
        moduleLoader = &sharedObjects;
    }

    platform::SharedObjectLoader sharedObjects;
};

} // namespace quendal::testing

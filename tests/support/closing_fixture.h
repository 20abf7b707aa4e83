// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program as started and shown by startShown(), for the tests of its close and of its termination by
// signals: a charged call can be put on the meter, and what the close wrote read back from the settings.

#include "store/profile.h"
#include "support/program_fixture.h"

namespace quendal::testing {

class ClosingProgramTest : public ProgramTest {
  protected:
    // A charged connection that began five minutes ago and has cost three units so far.
    void putOnline(core::Program& p) {
        MeterState& m = p.meter();
        m.online = true;
        m.startTime = clock.monotonicNow() - std::chrono::seconds(300);
        m.startLocalTime = clock.now() - std::chrono::seconds(300);
        m.currentAmount = 36;
        m.totalAmount = 36;
        m.mostExpensive = 36;
    }

    std::string stored(std::string_view section, std::string_view key) const {
        return profile::readString(iniPath(), section, key, "<missing>");
    }
};

} // namespace quendal::testing

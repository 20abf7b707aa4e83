// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The charging as the composition root wires it: what the tracker's phases and the charge meter's units
// call reaches the unit sound, the meter and the log in the running program.

#include "support/charging_fixture.h"

namespace quendal::testing {
namespace {

class ProgramCharging : public ChargingTest {
  protected:
    ProgramCharging() { writeFile(home / "quendal.WAV", "RIFF"); }
};

TEST_F(ProgramCharging, TheStartPlaysTheUnitSignalAndEveryFurtherUnitPlaysItAgain) {
    fakeTariff().durations = {6000};
    running();
    clock.set(at(10, 0, 0));
    beginCall();
    EXPECT_EQ(sound.played, (std::vector<std::filesystem::path>{home / "quendal.WAV"}));
    endSelection();
    EXPECT_EQ(meter().currentAmount, 12);
    EXPECT_EQ(sound.played.size(), 1u);
    tickAt(at(10, 1, 0));
    EXPECT_EQ(meter().currentAmount, 24);
    EXPECT_EQ(sound.played.size(), 2u);
    stopCall();
    EXPECT_EQ(
        profile::keyNames(home / "quendal.LOG", "Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten"),
        (std::vector<std::string>{"19.12.96 10:00 - 00:01:00 - Zone 1               <"}));
}

} // namespace
} // namespace quendal::testing

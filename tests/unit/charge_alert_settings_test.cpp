// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "WarnBeforeUnit" and "MonthlyBudget" are read at start-up and never written: a save keeps what the user
// wrote, and a file without them stays without them.

#include "store/profile.h"
#include "support/program_fixture.h"

namespace quendal::testing {
namespace {

class ChargeAlertSettings : public ProgramTest {
  protected:
    std::string savedAfterStartingWith(const std::string& ini) {
        writeFile(iniPath(), ini);
        core::Program& p = program();
        EXPECT_EQ(p.start(), core::Program::StartResult::Running);
        p.costWindow().close();
        resetProgram();
        return readFile(iniPath());
    }
};

TEST_F(ChargeAlertSettings, ASaveKeepsTheKeysAsWrittenAndAddsNone) {
    const std::string saved = savedAfterStartingWith(
        "[Options]\r\n; Warnung vor der nächsten Einheit\r\nWarnBeforeUnit = 90\r\nMonthlyBudget=0x1388\r\n");
    EXPECT_NE(saved.find("\r\nWarnBeforeUnit = 90\r\nMonthlyBudget=0x1388\r\n"), std::string::npos) << saved;

    savedAfterStartingWith("[Options]\r\nSignal=0\r\n");
    EXPECT_EQ(profile::readString(iniPath(), "Options", "WarnBeforeUnit", "<missing>"), "<missing>");
    EXPECT_EQ(profile::readString(iniPath(), "Options", "MonthlyBudget", "<missing>"), "<missing>");
}

} // namespace
} // namespace quendal::testing

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The meter's events as the program without windows tells them, one line each: a call from its detection
// to its end with its amount, and each write of the settings.

#include "core/meter_event_lines.h"
#include "support/program_fixture.h"

#include <sys/stat.h>

namespace quendal::testing {
namespace {

class ProgramEvents : public ProgramTest {
  protected:
    std::vector<std::string> lines;
    core::MeterEventLines events{[this](const std::string& line) {
        lines.push_back(line);
    }};
};

TEST_F(ProgramEvents, ACallFromItsDetectionToItsEndAndTheSettingsWritten) {
    ports.words = {0x3F8, 0, 0, 0};
    writeFile(iniPath(), "[Options]\r\nCOM-Port=1\r\nWaitForTime=50\r\n");
    core::Program& p = program();
    p.setMeterEvents(&events);
    ASSERT_EQ(p.start(), core::Program::StartResult::Running);
    p.showCostWindow();
    EXPECT_EQ(lines, std::vector<std::string>{});

    ui::CostWindow& cost = p.costWindow();
    cost.StartStopButton.click();
    EXPECT_EQ(lines, std::vector<std::string>{"Verbindung erkannt"});
    clock.advanceSeconds(5.2);
    cost.Timer.fire(); // the selection ends: the first unit of "Zone 1" (90 s)
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "Erste Einheit berechnet, Ziel Zone 1");
    clock.advanceSeconds(100);
    cost.Timer.fire(); // the second unit
    EXPECT_EQ(lines.size(), 2u) << "one line for the first unit only";

    cost.StartStopButton.click();
    EXPECT_EQ(lines, (std::vector<std::string>{"Verbindung erkannt", "Erste Einheit berechnet, Ziel Zone 1",
                                               "Verbindung beendet nach 1:45: DM 0,24",
                                               "Einstellungen geschrieben"}));
    EXPECT_EQ(p.meter().currentAmount, 24);

    lines.clear();
    p.requestTermination(core::Program::Termination::Signal);
    EXPECT_EQ(lines, std::vector<std::string>{"Einstellungen geschrieben"});
}

// A settings file that cannot be written is not told as written.
TEST_F(ProgramEvents, ASettingsFileThatCannotBeWrittenIsNotToldAsWritten) {
    ports.words = {0x3F8, 0, 0, 0};
    writeFile(iniPath(), "[Options]\r\nCOM-Port=1\r\n");
    core::Program& p = program();
    p.setMeterEvents(&events);
    ASSERT_EQ(p.start(), core::Program::StartResult::Running);
    p.showCostWindow();
    ::chmod(iniPath().c_str(), 0444);
    p.requestTermination(core::Program::Termination::Signal);
    EXPECT_EQ(lines, std::vector<std::string>{});
}

} // namespace
} // namespace quendal::testing

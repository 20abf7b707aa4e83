// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A program with fake platform services in a temporary program directory, for the tests of start-up,
// shutdown and everything wired by the composition root. The directory holds an empty holiday list, as a
// program directory normally holds FEIERTAG.LST.

#include "core/program.h"
#include "platform/clock.h"
#include "support/fake_help.h"
#include "support/fake_notifier.h"
#include "support/fake_platform.h"
#include "support/fake_program_starter.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quendal::testing {

// Each created window as "window <name>" in the events.
class RecordedForms final : public core::FormCreation {
  public:
    explicit RecordedForms(std::vector<std::string>& events) : events_(events) {}
    void formCreated(ui::Form& form) override { events_.push_back("window " + form.name()); }

  private:
    std::vector<std::string>& events_;
};

class ProgramTest : public ::testing::Test {
  protected:
    ProgramTest();

    // Builds the program; call after setting up the fakes.
    core::Program& program();
    // Builds and starts the program and shows its cost window, as the user finds it after the start.
    core::Program& startShown();
    // Ends the program built so far, so that the next program() builds a fresh one.
    void resetProgram() { program_.reset(); }
    std::filesystem::path iniPath() const { return home / "quendal.INI"; }

    TempDir home;
    profile::Store files; // the program's, of this test alone
    platform::ManualClock clock{encodeDate(1996, 12, 19) + encodeTime(14, 3, 0)};
    ScriptedDialogs dialogs;
    FakeModuleLoader modules;
    platform::ModuleLoader* moduleLoader = &modules; // another loader for the real sample library
    FakeSingleInstance instance;
    FakePorts ports;
    FakeProcess process;
    FakeSound sound;
    FakeNotifier notifier;
    FakeHelp help;
    FakeProgramStarter programs;
    platform::SystemMetrics metrics;
    platform::RegionalSettings regional = platform::RegionalSettings::german();
    std::vector<std::string> events; // what happened, in order: created windows, library loads, boxes
    RecordedForms forms{events};

  private:
    std::unique_ptr<core::Program> program_;
};

} // namespace quendal::testing

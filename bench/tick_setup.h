// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The running program as the tick benchmarks drive it: the real composition root with the sample
// TARIF.DLL, the shipped holiday list and unit sound in a temporary program directory, quiet stand-ins
// for the desktop services, no renderer, and a clock that the benchmark moves on by one tick interval
// before every tick.

#include "bench_files.h"
#include "core/program.h"
#include "platform/clock.h"
#include "platform/module_loader.h"
#include "platform/program_starter.h"
#include "quiet_services.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace quendal::bench {

class OnePort final : public port::PortHardware {
  public:
    std::uint16_t biosWord(int port) const override { return port == 1 ? 0x3F8 : 0; }
    std::uint8_t readPort(std::uint16_t /*address*/) override { return 0; }
    int openComm(std::string_view /*name*/, int /*inQueueSize*/, int /*outQueueSize*/) override {
        return port::kCommAlreadyOpen;
    }
    int closeComm(int /*handle*/) override { return -1; }
    bool exclusivelyHeld(int /*port*/) const override { return false; }
};

// A program directory with the sample library, the shipped holiday list and the unit sound.
class ProgramDirectory {
  public:
    ProgramDirectory() {
        for (const char* name : {"TARIF.DLL", "FEIERTAG.LST", "quendal.WAV"}) {
            std::filesystem::copy_file(std::filesystem::path(QUENDAL_PROGRAM_DIR) / name, directory_ / name);
        }
    }
    std::filesystem::path path() const { return directory_ / ""; }

  private:
    testing::TempDir directory_;
};

// The program on COM1 on a Thursday afternoon of December 1996, offline, or charging a call to the Fern
// area (13.5-second units: a unit every 68th tick).
class TickSetup {
  public:
    static constexpr double kIntervalSeconds = 0.2;
    static constexpr std::int16_t kFern = 3;

    explicit TickSetup(bool charging)
        : program_({clock_, dialogs_, modules_, instance_, ports_, process_, sound_, notifier_,
                    platform::ProgramPaths{directory_.path(), directory_.path() / "quendal"},
                    platform::SystemMetrics{}, platform::RegionalSettings::german(), help_, programs_,
                    forms_},
                   files_) {
        if (program_.start() != core::Program::StartResult::Running) {
            throw std::runtime_error("the program did not start");
        }
        program_.settingsDialog().ComSelectBox.setItemIndex(0);
        tick();
        if (charging) {
            program_.meter().zoneIndex = kFern;
            program_.connectionTracker().startManual();
            program_.connectionTracker().endSelectionWith(core::SelectionEnd::Charge);
        }
    }

    void tick() {
        clock_.advanceSeconds(kIntervalSeconds);
        program_.costWindow().Timer.fire();
    }
    const MeterState& meter() { return program_.meter(); }

  private:
    ProgramDirectory directory_;
    platform::ManualClock clock_{encodeDate(1996, 12, 19) + encodeTime(14, 3, 0)};
    QuietDialogs dialogs_;
    platform::SharedObjectLoader modules_;
    OnlyInstance instance_;
    OnePort ports_;
    QuietProcess process_;
    Silence sound_;
    NoNotifications notifier_;
    NoHelp help_;
    platform::PosixProgramStarter programs_;
    MaybeRendered forms_;
    profile::Store files_;
    core::Program program_;
};

} // namespace quendal::bench

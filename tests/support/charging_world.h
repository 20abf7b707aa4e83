// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The charging composed as the program composes it, without the program: the windows, the fake tariff
// library, the charge meter with its displays and unit signal, the tariff day and time, the warning before
// the next unit, the line sensing, the connection tracker with the selection window's handlers, and the
// tick; then the settings load of a first start (no settings file) and the choice of COM1, so that the
// tick goes past the date and minute tracking. The log line and the settings file's values at a stop are
// not written; the boxes go straight to the scripted dialogs.

#include "base/date_time.h"
#include "base/meter_state.h"
#include "core/charge_displays.h"
#include "core/charge_meter.h"
#include "core/connection_tracker.h"
#include "core/connection_windows.h"
#include "core/line_sensing.h"
#include "core/phone_book_entries.h"
#include "core/tariff_day_time.h"
#include "core/tick.h"
#include "core/unit_signal.h"
#include "core/unit_warning.h"
#include "platform/clock.h"
#include "platform/program_paths.h"
#include "platform/regional_settings.h"
#include "platform/system_metrics.h"
#include "store/profile.h"
#include "store/settings_file.h"
#include "support/charging_times.h"
#include "support/fake_notifier.h"
#include "support/fake_platform.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "tariff/tariff_library.h"
#include "ui/controls/application.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quendal::testing {

// The platform the charging runs on: a program directory with an empty holiday list, the clock, the boxes,
// the ports, the sound, the notifications and the fake tariff library.
struct ChargingPlatform {
    ChargingPlatform();

    TempDir home;
    platform::ManualClock clock{encodeDate(1996, 12, 19) + encodeTime(14, 3, 0)};
    ScriptedDialogs dialogs;
    FakeModuleLoader modules;
    FakePorts ports;
    FakeSound sound;
    FakeNotifier notifier;
};

class ChargingWorld final : core::ConnectionCalls, core::UnitListener {
  public:
    explicit ChargingWorld(ChargingPlatform& platform);
    ChargingWorld(const ChargingWorld&) = delete;
    ChargingWorld& operator=(const ChargingWorld&) = delete;

    // The status line that quendal --status gets now.
    std::string status() const;

  private:
    void chargeFirstUnit() override { charge.chargeFirstUnit(); }
    void playUnitSignal() override { signal.play(); }
    void writeLogLine() override {}
    void chargingEnded() override { warning.callEnded(); }
    void unitCharged() override { warning.unitBegun(); }

    ChargingPlatform& platform_;
    profile::Store files_;
    store::SettingsFile settingsFile_;
    platform::ProgramPaths paths_;
    platform::RegionalSettings regional_ = platform::RegionalSettings::german();
    platform::SystemMetrics metrics_;
    core::PhoneBookEntries phoneBook_;
    ui::Application application_;

  public:
    ui::CostWindow cost{application_};
    ui::SettingsDialog settings{application_};
    ui::SelectionWindow selection{application_};
    MeterState meter;
    tariff::TariffLibrary library;
    core::UnitSignal signal;
    core::ChargeDisplays displays{meter, cost, settings};
    core::ChargeMeter charge;
    core::UnitWarning warning;
    core::TariffDayAndTime tariff;
    core::LineSensing lines;
    core::ConnectionWindows windows{cost, settings, selection};
    core::ConnectionTracker tracker;
    core::Tick tick;
};

// The tests of the charging on a world of their own, built by running() and dropped by resetWorld().
class ChargingWorldTest : public ::testing::Test, public ChargingPlatform, public ChargingTimes {
  protected:
    // Builds the world: the settings load has run and COM1 is chosen.
    ChargingWorld& running() {
        world_ = std::make_unique<ChargingWorld>(*this);
        return *world_;
    }
    void resetWorld() { world_.reset(); }
    ChargingWorld& world() { return *world_; }
    MeterState& meter() { return world_->meter; }
    ui::CostWindow& cost() { return world_->cost; }
    ui::SettingsDialog& settings() { return world_->settings; }

    // One tick of the cost window's timer.
    void tick() { world_->cost.Timer.fire(); }
    // Sets the local clock and ticks.
    void tickAt(LocalDateTime local) {
        clock.set(local);
        tick();
    }

    // A call begun by hand now: its start is now, and the selection window opens.
    void beginCall() { world_->tracker.startManual(); }
    // The selection ends now and the first unit is charged.
    void endSelection() { world_->tracker.endSelectionWith(core::SelectionEnd::Charge); }
    void cancelSelection() { world_->tracker.endSelectionWith(core::SelectionEnd::Cancel); }
    void stopCall() { world_->tracker.stopByHand(); }

    // Seconds from the start of the call to its next unit.
    double secondsToNextUnit() { return inSeconds(meter().nextUnitTime - meter().startTime); }

  private:
    std::unique_ptr<ChargingWorld> world_;
};

} // namespace quendal::testing

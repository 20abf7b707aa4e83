// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The three windows with the line sensing and the connection tracker, each given the controls and views of
// the windows that the program gives it, and the selection window's handlers wired as the program wires
// them, on the fake ports, a scripted message box service, a clock that stands still and a settings file of
// its own (for the phone book's areas). The charge meter's and the log's operations are recorded in
// `calls`, the tariff area display in `shownAreas`.

#include "base/date_time.h"
#include "base/meter_state.h"
#include "core/charge_displays.h"
#include "core/connection_tracker.h"
#include "core/connection_windows.h"
#include "core/line_sensing.h"
#include "core/tariff_area_display.h"
#include "platform/clock.h"
#include "store/settings_file.h"
#include "support/fake_port_hardware.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "ui/controls/application.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quendal::testing {

// The register values of an established call (DCD, DSR, CTS; DTR, RTS; transmitter empty) and of a port
// whose lines are all down.
inline constexpr std::uint8_t kCallMsr = 0xB0;
inline constexpr std::uint8_t kCallMcr = 0x03;
inline constexpr std::uint8_t kCallLsr = 0x60;

// The operations of the charge meter and the log that the tracker calls: the start's signal, the first
// unit and the log line are recorded in order; `atSignal` runs at the signal when set.
class RecordedCalls final : public core::ConnectionCalls {
  public:
    void chargeFirstUnit() override { calls.push_back("first unit"); }
    void playUnitSignal() override {
        calls.push_back("signal");
        if (atSignal) {
            atSignal();
        }
    }
    void writeLogLine() override { calls.push_back("log line"); }
    void chargingEnded() override {}

    std::vector<std::string> calls;
    std::function<void()> atSignal;
};

// zoneIndex at each display of the tariff area.
class RecordedAreas final : public core::TariffAreaDisplay {
  public:
    explicit RecordedAreas(const MeterState& meter) : meter_(meter) {}
    void showTariffArea() override { shown.push_back(meter_.zoneIndex); }

    std::vector<int> shown;

  private:
    const MeterState& meter_;
};

struct TrackerWorld {
    TrackerWorld();
    TrackerWorld(const TrackerWorld&) = delete;
    TrackerWorld& operator=(const TrackerWorld&) = delete;

    // Selects the button of COM `port` (1 to 4), as the user or the settings load does.
    void choosePort(int port) { settings.ComSelectBox.setItemIndex(port - 1); }
    // The registers of the chosen port.
    void setLines(std::uint8_t msr, std::uint8_t mcr, std::uint8_t lsr) {
        ports.setRegisters(meter.portBase, msr, mcr, lsr);
    }
    void raiseLines() { setLines(kCallMsr, kCallMcr, kCallLsr); }
    void dropLines() { setLines(0, 0, kCallLsr); }
    // The tracker's part of one tick: what runs while a port is chosen, then the release of the hold.
    void tick();
    // The selection's time runs out and the next tick ends it.
    void passDeadline();

    TempDir home;
    profile::Store files;
    store::SettingsFile file{files, home / "quendal.INI"};
    ui::Application application;
    ui::CostWindow cost{application};
    ui::SettingsDialog settings{application};
    ui::SelectionWindow selection{application};
    MeterState meter;
    platform::ManualClock clock{encodeDate(1996, 12, 19) + encodeTime(14, 3, 0)};
    FakePorts ports;
    ScriptedDialogs dialogs;
    RecordedCalls recorded;
    RecordedAreas areas{meter};
    std::vector<std::string>& calls = recorded.calls; // "signal", "first unit", "log line", in order
    std::vector<int>& shownAreas = areas.shown;       // zoneIndex at each tariff area display
    core::ChargeDisplays displays{meter, cost, settings};
    core::LineSensing lines;
    core::ConnectionWindows windows{cost, settings, selection};
    core::ConnectionTracker tracker;
};

} // namespace quendal::testing

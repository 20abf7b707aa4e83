// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The three windows with the line sensing, the connection tracker and the selection window's handlers
// wired as the program wires them, on the fake ports, a scripted message box service, a clock that stands
// still and a settings file of its own (for the phone book's areas). The charge meter's and the log's
// operations are recorded in `calls`, the tariff area display in `shownAreas`.

#include "base/date_time.h"
#include "base/meter_state.h"
#include "core/connection_tracker.h"
#include "core/line_sensing.h"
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
#include <string>
#include <vector>

namespace quendal::testing {

// The register values of an established call (DCD, DSR, CTS; DTR, RTS; transmitter empty) and of a port
// whose lines are all down.
inline constexpr std::uint8_t kCallMsr = 0xB0;
inline constexpr std::uint8_t kCallMcr = 0x03;
inline constexpr std::uint8_t kCallLsr = 0x60;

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
    core::LineSensing lines{meter, ports, dialogs, cost, settings};
    core::ConnectionTracker tracker{meter, clock, cost, settings, selection, lines};
    std::vector<std::string> calls; // "signal", "first unit", "log line", in order
    std::vector<int> shownAreas;    // zoneIndex at each tariff area display
};

} // namespace quendal::testing

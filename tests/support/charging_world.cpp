// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/charging_world.h"

#include "core/meter_status_now.h"
#include "core/selection_handlers.h"
#include "core/settings_persistence.h"
#include "core/tariff_lists.h"
#include "core/tracker_handlers.h"
#include "core/window_controls.h"
#include "port/port_detection.h"

namespace quendal::testing {

// Composes the charging objects over a ChargingPlatform and repeats the program's start-up on
// them, leaving a world whose timer a test can fire. The members share one meter state, and the
// world passes itself to the charge meter and the connection tracker for their callbacks. The
// charge meter gets that reference before the unit warning is constructed, so a charged unit must
// not be reported during construction. The platform is held by reference and has to outlive the
// world.
ChargingPlatform::ChargingPlatform() {
    writeFile(home / "FEIERTAG.LST", "");
}

// In the order of the program's start-up: the windows' first values and the ports, the handlers, the
// library and its lists, the handlers of the charging, the settings load.
ChargingWorld::ChargingWorld(ChargingPlatform& platform)
    : platform_(platform),
      settingsFile_(files_, platform.home / "quendal.INI"), paths_{platform.home.path(),
                                                                   platform.home / "quendal"},
      signal(meter, settings.WAVonImpuls, platform.sound),
      charge(meter, platform.clock, library, displays, signal, platform.dialogs, *this),
      warning(meter, charge, library, cost.RestZeitLabel, platform.notifier),
      tariff(meter, platform.clock, library, cost, {settings.FeierTagCheck, settings.Feiertagsliste},
             platform.dialogs, regional_),
      lines(meter, platform.ports, platform.dialogs, core::portChoiceControls(cost, settings),
            core::modemLamps(cost), cost.Timer, displays),
      tracker(meter, platform.clock, core::connectionControls(cost), core::connectionOptions(settings),
              windows, displays, lines, *this),
      tick(meter, platform.clock, tariff, charge, warning, tracker, selection) {
    meter.portBase = 0;
    meter.lastMinute = 256;
    // Lies outside the minutes 0 to 59, so it equals no minute of the clock.
    meter.manualStart = false;
    port::detectPorts(meter, platform.ports);
    core::connectTrackerHandlers(tracker, lines, cost, settings);
    core::connectSelectionHandlers({meter, cost, settings, selection, settingsFile_, tariff}, tracker);
    // A failed load marks the test as failed but does not stop the constructor. The fake loader
    // needs no such file on disk.
    EXPECT_TRUE(library.load(platform.modules, platform.home / "TARIF.DLL"));
    meter.tariffLibrary = &library;
    // Needs the loaded library, from which the lists are filled.
    core::fillTariffLists(library, meter, cost, settings);

    // The handlers capture this world's address, so it must stay where it was built; copying is
    // deleted.
    cost.Timer.onTimer = [this] {
        tick.TimerTimer();
    };
    settings.FeierTagCheck.onClick = [this] {
        tariff.FeierTagCheckClick();
    };
    settings.WAVonImpuls.onClick = [this] {
        signal.play();
    };
    core::loadSettings(
        {settingsFile_, meter, cost, settings, paths_, regional_, metrics_, platform.dialogs, phoneBook_},
        platform.clock.now(), tariff);
    // Comes after loadSettings and reads the lead from the same settings file.
    warning.setLeadSeconds(core::readWarnBeforeUnit(settingsFile_));
    cost.Timer.start();
    settings.ComSelectBox.setItemIndex(0);
}

// Computed anew on each call from the meter and the platform's clock, so it follows a clock the
// test has moved.
std::string ChargingWorld::status() const {
    return core::statusLine(core::meterStatusNow(meter, platform_.clock, library, tariff, regional_));
}

} // namespace quendal::testing

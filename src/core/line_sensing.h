// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/meter_state.h"
#include "core/charge_displays.h"
#include "platform/dialogs.h"
#include "port/port_hardware.h"
#include "ui/controls/button.h"
#include "ui/controls/check_box.h"
#include "ui/controls/lamp.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/timer.h"
#include "ui/cost_window.h"

#include <array>
#include <cstdint>

namespace quendal::core {

inline constexpr const char* kPortMissingText =
    "Diesen COM-Port gibt es in Ihrem\r\nComputer nicht oder er ist "
    "von\r\neinem anderen Gerät (Maus) belegt.";

inline constexpr const char* kPortHeldExclusivelyText =
    "Der COM-Port wird von einem anderen Programm exklusiv belegt.\r\nQuendal kann die Modemleitungen "
    "deshalb nicht sehen\r\nund Verbindungen nicht automatisch erkennen.\r\n\r\nStarten Sie Quendal als "
    "root, oder sorgen Sie dafür,\r\ndass das Wählprogramm den Port nicht exklusiv öffnet\r\n(ModemManager: "
    "Port mit ID_MM_DEVICE_IGNORE=1 ausnehmen).";

// The port buttons of the settings dialog and what a port taken enables: automatic detection there, the
// Start controls in the cost window (StartStopButton only while its popup menu is not blocked).
struct PortChoiceControls {
    ui::RadioGroup& ComSelectBox;
    ui::CheckBox& CarrierDetectAuto;
    ui::Button& StartStopButton;
    ui::MenuItem& mStartStop;
    const ui::PopupMenu& PopupMenu;
};

// The cost window's modem lamps in the order of CostWindow::lamps, and the two hidden images whose pictures
// they take.
struct ModemLamps {
    const std::array<ui::CostWindow::LampRow, ui::CostWindow::kLampCount>& lamps;
    const ui::Lamp& LEDon;
    const ui::Lamp& LEDoff;
};

// The modem lines of the chosen COM port: the choice of the port, the sampling of its three registers into
// the eight lamps, `carrier` and `linesReady`, and the probe whether a program holds the port.
class LineSensing {
  public:
    // The tick's Timer is stopped while the registers are read; a port taken is named in the caption.
    LineSensing(MeterState& meter, port::PortHardware& hardware, platform::DialogService& dialogs,
                PortChoiceControls controls, ModemLamps lamps, ui::Timer& Timer, ChargeDisplays& displays)
        : meter_(meter), hardware_(hardware), dialogs_(dialogs), controls_(controls), lamps_(lamps),
          timer_(Timer), displays_(displays) {}

    // ComSelectBoxClick: takes the port of the selected button when it is present (portBase, the Start
    // controls, the caption, automatic detection on), or rejects it with a message and selects the port
    // taken before again.
    void choosePort();
    // Reads the modem status, modem control and line status registers of the port at portBase (with the
    // tick's timer stopped) and sets the lamps of each register that changed, `carrier` and `linesReady`.
    void sampleLines();
    // True when some program holds the chosen port open.
    bool probePortInUse();

  private:
    void acceptPort(int index);
    void rejectPort();
    bool readChanged(std::uint16_t address, std::uint8_t& stored);
    void showModemStatus();
    void showModemControl();
    void showLineStatus();
    void tellOfExclusiveHolder();

    MeterState& meter_;
    port::PortHardware& hardware_;
    platform::DialogService& dialogs_;
    PortChoiceControls controls_;
    ModemLamps lamps_;
    ui::Timer& timer_;
    ChargeDisplays& displays_;
    int acceptedIndex_ = -1;          // the button of the port taken last, -1 before the first
    bool exclusiveNoticeDue_ = false; // told once after each port choice
};

} // namespace quendal::core

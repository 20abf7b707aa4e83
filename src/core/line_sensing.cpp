// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/line_sensing.h"

#include "core/selection_steps.h"

#include <array>
#include <cstddef>
#include <string>

namespace quendal::core {
namespace {

// The lamps in the order of CostWindow::lamps, and the bit of its register that each one shows.
enum LampIndex : std::size_t { kDcd, kRi, kDsr, kCts, kDataReady, kTransmitterEmpty, kRts, kDtr };
constexpr std::array<std::uint8_t, ui::CostWindow::kLampCount> kLineMasks{0x80, 0x40, 0x20, 0x10,
                                                                          0x01, 0x40, 0x02, 0x01};

bool has(std::uint8_t value, LampIndex line) {
    return (value & kLineMasks[line]) == kLineMasks[line];
}

void showLamp(const ModemLamps& lamps, LampIndex line, bool lit) {
    lamps.lamps[line].lamp.assignPicture(lit ? lamps.LEDon : lamps.LEDoff);
}

} // namespace

void LineSensing::choosePort() {
    const int index = controls_.ComSelectBox.itemIndex();
    if (index < 0 || index >= static_cast<int>(meter_.comPresent.size())) {
        return;
    }
    if (meter_.comPresent[static_cast<std::size_t>(index)]) {
        acceptPort(index);
    } else {
        rejectPort();
    }
}

// While the settings dialog or the selection window blocks the Start controls, StartStopButton stays
// disabled: the hide step that frees them enables it.
void LineSensing::acceptPort(int index) {
    controls_.mStartStop.setEnabled(true);
    if (!startControlsBlocked(controls_.PopupMenu)) {
        controls_.StartStopButton.setEnabled(true);
    }
    displays_.showCaption();
    meter_.portBase = meter_.comBase[static_cast<std::size_t>(index)]; // as detection found it: never 0
    controls_.CarrierDetectAuto.setEnabled(true);
    controls_.CarrierDetectAuto.setChecked(true);
    acceptedIndex_ = index;
    exclusiveNoticeDue_ = true;
}

// The port taken before is selected again, which takes it anew; before the first port nothing is
// selected. The caption names that port while the window is not minimised; minimised it shows the amount,
// so the port is remembered here rather than read back from the caption.
void LineSensing::rejectPort() {
    dialogs_.message(kPortMissingText, "Fehler", platform::DialogIcon::Stop, platform::DialogButtons::Ok);
    controls_.ComSelectBox.setItemIndex(acceptedIndex_);
}

void LineSensing::sampleLines() {
    timer_.stop();
    const std::uint16_t base = meter_.portBase;
    if (readChanged(static_cast<std::uint16_t>(base + port::kModemStatusOffset), meter_.lastMsr)) {
        showModemStatus();
    }
    if (readChanged(static_cast<std::uint16_t>(base + port::kModemControlOffset), meter_.lastMcr)) {
        showModemControl();
    }
    if (readChanged(static_cast<std::uint16_t>(base + port::kLineStatusOffset), meter_.lastLsr)) {
        showLineStatus();
    }
    meter_.linesReady = has(meter_.lastMsr, kDcd) && has(meter_.lastMsr, kDsr) && has(meter_.lastMsr, kCts) &&
                        has(meter_.lastMcr, kDtr) && has(meter_.lastMcr, kRts);
    timer_.start();
    tellOfExclusiveHolder();
}

// A register is read a second time when it changed, and the second byte is kept: the lines may still be
// settling at the first read.
bool LineSensing::readChanged(std::uint16_t address, std::uint8_t& stored) {
    if (hardware_.readPort(address) == stored) {
        return false;
    }
    stored = hardware_.readPort(address);
    return true;
}

void LineSensing::showModemStatus() {
    for (const LampIndex line : {kRi, kCts, kDsr}) {
        showLamp(lamps_, line, has(meter_.lastMsr, line));
    }
    meter_.carrier = has(meter_.lastMsr, kDcd);
    showLamp(lamps_, kDcd, meter_.carrier);
}

void LineSensing::showModemControl() {
    for (const LampIndex line : {kDtr, kRts}) {
        showLamp(lamps_, line, has(meter_.lastMcr, line));
    }
}

// Data flows only while the carrier is present: the receive lamp is lit when a byte waits, the send lamp
// while the transmitter is busy.
void LineSensing::showLineStatus() {
    const bool carrier = has(meter_.lastMsr, kDcd);
    const bool receiving = carrier && has(meter_.lastLsr, kDataReady);
    const bool sending = carrier && !has(meter_.lastLsr, kTransmitterEmpty);
    showLamp(lamps_, kDataReady, receiving);
    showLamp(lamps_, kTransmitterEmpty, sending);
}

// A program that holds the port exclusively hides its lines; the user hears of it once after each port
// choice, after the sampling is complete and the tick runs again.
void LineSensing::tellOfExclusiveHolder() {
    if (!exclusiveNoticeDue_ || acceptedIndex_ < 0 || !hardware_.exclusivelyHeld(acceptedIndex_ + 1)) {
        return;
    }
    exclusiveNoticeDue_ = false;
    dialogs_.message(kPortHeldExclusivelyText, "Hinweis", platform::DialogIcon::Information,
                     platform::DialogButtons::Ok);
}

bool LineSensing::probePortInUse() {
    const std::string name = "COM" + std::to_string(controls_.ComSelectBox.itemIndex() + 1);
    const int result = hardware_.openComm(name, 0, 0);
    if (result >= 0) {
        hardware_.closeComm(result);
    }
    return result != port::kCommNotOpened;
}

} // namespace quendal::core

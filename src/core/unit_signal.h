// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The unit sound: wavFileName, played at the start of a call and at every further unit while its switch
// (the settings dialog's WAVonImpuls) is checked.

#include "base/meter_state.h"
#include "platform/sound.h"
#include "ui/controls/check_box.h"

namespace quendal::core {

class UnitSignal {
  public:
    UnitSignal(const MeterState& meter, const ui::CheckBox& WAVonImpuls, platform::SoundService& sound)
        : meter_(meter), switch_(WAVonImpuls), sound_(sound) {}

    // Plays wavFileName when the switch is checked and the file is a regular file.
    void play();

  private:
    const MeterState& meter_;
    const ui::CheckBox& switch_;
    platform::SoundService& sound_;
};

} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The length of the destination selection, set with the two step buttons on the page "Telefonv." of the
// settings dialog: one tenth of a second more or less, within 0,1 and 9,9 seconds. A change applies to
// the next connection; the deadline of a pending selection stays where it is.

#include "base/meter_state.h"
#include "ui/settings_dialog.h"

#include <cstdint>

namespace quendal::core {

inline constexpr std::int16_t kShortestWaitForTime = 1; // tenths of a second
inline constexpr std::int16_t kLongestWaitForTime = 99;

void WaitMoreButtonClick(MeterState& meter, ui::SettingsDialog& settings);
void WaitlessbuttonClick(MeterState& meter, ui::SettingsDialog& settings);

} // namespace quendal::core

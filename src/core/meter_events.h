// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the meter does, told as it happens, for a program without windows, where a journal shows the meter's
// work (core/meter_event_lines.h); the windowed program tells nobody.

#include "base/duration.h"

#include <string>
#include <string_view>

namespace quendal::core {

class MeterEvents {
  public:
    virtual ~MeterEvents() = default;
    // A connection began (detected on the line, or started by hand): the selection of its destination runs.
    virtual void callDetected() = 0;
    // The selection ended and the first unit was charged; the destination as chosen (may be empty).
    virtual void firstUnit(std::string_view destination) = 0;
    // A charged connection ended and its log line was written (or tried): its amount as the cost window
    // shows it, with the currency, and its length.
    virtual void callEnded(std::string_view currency, std::string_view amount, Duration length) = 0;
    // The settings file was written: the totals at the end of a call, or everything at the close.
    virtual void settingsWritten() = 0;
};

} // namespace quendal::core

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The meter's events as German lines on standard error, one each, for the journal of a service.

#include "core/meter_events.h"

#include <functional>
#include <string>

namespace quendal::core {

class MeterEventLines final : public MeterEvents {
  public:
    // Each line goes to `write` (without its line end); by default to standard error.
    explicit MeterEventLines(std::function<void(const std::string&)> write = {});

    void callDetected() override;
    void firstUnit(std::string_view destination) override;
    void callEnded(std::string_view currency, std::string_view amount, Duration length) override;
    void settingsWritten() override;

  private:
    std::function<void(const std::string&)> write_;
};

} // namespace quendal::core

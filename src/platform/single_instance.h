// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace quendal::platform {

// One running instance per program directory. The first start becomes the primary instance and answers
// the requests of later starts; a later start asks it to raise its cost window, and quendal --status asks
// it for the state of its meter.
class SingleInstance {
  public:
    // Windowless: the primary instance runs without windows (quendal --headless) and has none to raise.
    enum class RaiseResult { Raised, Hidden, Windowless, NotFound };
    enum class StatusFormat { Line, Json };

    virtual ~SingleInstance() = default;

    // True when this start is the only instance and now holds the claim. A stale claim left by a crashed
    // instance does not count.
    virtual bool claim() = 0;

    // For a later start: asks the primary instance to bring its cost window to the top.
    virtual RaiseResult askPrimaryToRaise() = 0;

    // For the primary instance: called on a raise request; returns true when the cost window is visible
    // and was brought to the top, false when it is hidden.
    virtual void setRaiseHandler(std::function<bool()> handler) = 0;

    // For the primary instance: called on a status request; returns the status in the format asked for,
    // or nothing while the program is not running (start-up has not completed, or the program ends).
    virtual void setStatusHandler(std::function<std::optional<std::string>(StatusFormat)> handler) = 0;
};

} // namespace quendal::platform

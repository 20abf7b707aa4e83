// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The message boxes that a step of the tick decides to show. A box's event loop delivers ticks, so a box
// opened inside the tick would run ticks inside the tick, and the tick would then finish its steps with a
// moment older than theirs. While the tick runs its boxes are held instead; the composition root shows
// them once the tick has returned, with the meter's state settled.

#include "platform/dialogs.h"

#include <functional>
#include <string>
#include <vector>

namespace quendal::core {

class HeldBoxes {
  public:
    struct Box {
        std::string text;
        std::string caption;
        platform::DialogIcon icon;
    };

    // Runs `tick` with the boxes held.
    void holdDuring(const std::function<void()>& tick);
    // A tick is running: a box to show now is held.
    bool holding() const { return holding_; }
    void hold(Box box) { boxes_.push_back(std::move(box)); }
    bool empty() const { return boxes_.empty(); }
    // The held boxes, in the order they were held; none are held afterwards.
    std::vector<Box> take();

  private:
    bool holding_ = false;
    std::vector<Box> boxes_;
};

} // namespace quendal::core

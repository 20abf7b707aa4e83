// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/held_boxes.h"

#include <utility>

namespace quendal::core {

// Sets the holding flag for the length of one tick and hands the collected boxes over by swapping
// in an empty list.
void HeldBoxes::holdDuring(const std::function<void()>& tick) {
    struct Holding {
        explicit Holding(bool& flag) : flag_(flag), before_(std::exchange(flag, true)) {}
        ~Holding() { flag_ = before_; }
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;
        bool& flag_;
        bool before_;
    };
    // The destructor puts the earlier value back even when tick throws, and a nested call leaves
    // the outer one holding.
    const Holding holding(holding_);
    tick();
}

std::vector<HeldBoxes::Box> HeldBoxes::take() {
    return std::exchange(boxes_, {});
}

} // namespace quendal::core

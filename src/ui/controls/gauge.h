// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

namespace quendal::ui {

// A horizontal bar. It takes a progress only within its minimum and maximum, both included; a lower
// maximum pulls a larger progress down to it.
class Gauge : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    using Control::Control;

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int progress() const { return progress_; }
    void setMaximum(int maximum);
    void setProgress(int progress) {
        if (progress >= minimum_ && progress <= maximum_) {
            assign(progress_, progress, Change::Progress);
        }
    }

  private:
    int minimum_ = 0;
    int maximum_ = 100;
    int progress_ = 0;
};

} // namespace quendal::ui

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

#include <functional>

namespace quendal::ui {

// A periodic timer. Enabling it, or changing the interval while it runs, starts a full interval anew.
// The renderer drives it from the toolkit's timer; tests fire it by hand.
class Timer : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    Timer(Container* parent, std::string name, int interval, bool enabled)
        : Control(parent, std::move(name)), interval_(interval), running_(enabled) {}

    int interval() const { return interval_; }
    void setInterval(int milliseconds) { assign(interval_, milliseconds, Change::Interval); }
    bool running() const { return running_; }
    void setRunning(bool running) { assign(running_, running, Change::Running); }
    void stop() { setRunning(false); }
    void start() { setRunning(true); }

    // One tick: runs the handler while the timer is enabled.
    void fire() {
        if (running_ && onTimer) {
            onTimer();
        }
    }

    std::function<void()> onTimer;

  private:
    int interval_;
    bool running_;
};

} // namespace quendal::ui

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

#include <functional>
#include <utility>

namespace quendal::ui {

// A periodic timer. Enabling it, or changing the interval while it runs, starts a full interval anew.
// The renderer drives it from the toolkit's timer; tests fire it by hand. Stops and starts within its own
// handler (the tick stops it around each of its steps that reads the port) reach the observer once, when
// the handler returns: the toolkit's timer then starts its full interval anew once, or stops.
class Timer : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    Timer(Container* parent, std::string name, int interval, bool enabled)
        : Control(parent, std::move(name)), interval_(interval), running_(enabled) {}

    int interval() const { return interval_; }
    void setInterval(int milliseconds) { assign(interval_, milliseconds, Change::Interval); }
    bool running() const { return running_; }
    void setRunning(bool running) {
        if (firing_) {
            runningChanged_ = runningChanged_ || running != running_;
            running_ = running;
        } else {
            assign(running_, running, Change::Running);
        }
    }
    void stop() { setRunning(false); }
    void start() { setRunning(true); }

    // One tick: runs the handler while the timer is enabled.
    void fire() {
        if (!running_ || !onTimer) {
            return;
        }
        if (firing_) { // a tick within a tick: the outer one tells the observer
            onTimer();
            return;
        }
        struct Firing {
            explicit Firing(Timer& timer) : timer_(timer) { timer_.firing_ = true; }
            ~Firing() {
                timer_.firing_ = false;
                if (std::exchange(timer_.runningChanged_, false)) {
                    timer_.notify(Change::Running);
                }
            }
            Firing(const Firing&) = delete;
            Firing& operator=(const Firing&) = delete;
            Timer& timer_;
        };
        const Firing firing(*this);
        onTimer();
    }

    std::function<void()> onTimer;

  private:
    int interval_;
    bool running_;
    bool firing_ = false;
    bool runningChanged_ = false; // within the handler
};

} // namespace quendal::ui

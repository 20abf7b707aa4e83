// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A model's timer driven by a QTimer: its timeouts fire the timer (the QTimer emits no timeout signal), and
// the QTimer follows the timer's interval and whether it runs. Qt Core only: the renderer's timer view holds
// one, and so does the meter without windows, where the forms are not rendered.

#include "ui/controls/timer.h"

#include <QPointer>
#include <QTimer>

class QObject;

namespace quendal::qt {

class TimerDriver final : public ui::ControlObserver {
  public:
    // The QTimer belongs to `owner`; it takes the timer's interval and running state at once, and goes with
    // the driver (or with its owner, when that goes first).
    TimerDriver(ui::Timer& timer, QObject* owner);
    ~TimerDriver() override;
    TimerDriver(const TimerDriver&) = delete;
    TimerDriver& operator=(const TimerDriver&) = delete;

    QTimer* qtimer() const { return qtimer_; }
    // Follows a change of the interval (a running timer begins a full new interval) or of the running state.
    void apply(ui::Change change);
    // For a driver that is the timer's observer itself.
    void controlChanged(ui::Control& control, ui::Change change) override;

  private:
    ui::Timer& timer_;
    QPointer<QTimer> qtimer_;
};

} // namespace quendal::qt

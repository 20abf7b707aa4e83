// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/timer_driver.h"

#include "qt/qt_text.h"

#include <QTimerEvent>

namespace quendal::qt {
namespace {

// A QTimer whose timeouts fire the model's timer themselves, without the signal and its connection (the
// idle meter's every tick passes here). Its timeout signal is not emitted.
class FiringTimer final : public QTimer {
  public:
    FiringTimer(ui::Timer& timer, QObject* owner) : QTimer(owner), timer_(timer) {}

  protected:
    void timerEvent(QTimerEvent* event) override {
        if (event->timerId() == timerId()) {
            timer_.fire();
        } else {
            QTimer::timerEvent(event);
        }
    }

  private:
    ui::Timer& timer_;
};

} // namespace

TimerDriver::TimerDriver(ui::Timer& timer, QObject* owner)
    : timer_(timer), qtimer_(new FiringTimer(timer, owner)) {
    qtimer_->setObjectName(toQString(timer_.name()));
    // The tick measures tenths of a second: a coarse timer may be 5 % late.
    qtimer_->setTimerType(Qt::PreciseTimer);
    apply(ui::Change::Interval);
    apply(ui::Change::Running);
}

TimerDriver::~TimerDriver() {
    delete qtimer_.data();
}

void TimerDriver::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Interval:
        // An active timer starts a full new interval.
        qtimer_->setInterval(timer_.interval());
        break;
    case ui::Change::Running:
        if (timer_.running()) {
            qtimer_->start();
        } else {
            qtimer_->stop();
        }
        break;
    default:
        break;
    }
}

void TimerDriver::controlChanged(ui::Control& /*control*/, ui::Change change) {
    apply(change);
}

} // namespace quendal::qt

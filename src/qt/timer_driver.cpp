// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/timer_driver.h"

#include "qt/qt_text.h"

namespace quendal::qt {

TimerDriver::TimerDriver(ui::Timer& timer, QObject* owner) : timer_(timer), qtimer_(new QTimer(owner)) {
    qtimer_->setObjectName(toQString(timer_.name()));
    // The tick measures tenths of a second: a coarse timer may be 5 % late.
    qtimer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(qtimer_, &QTimer::timeout, qtimer_, [this] { timer_.fire(); });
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

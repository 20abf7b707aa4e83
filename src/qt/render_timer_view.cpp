// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_timer_view.h"

#include "qt/qt_text.h"

#include <QTimer>

namespace quendal::qt {

TimerView::TimerView(ui::Timer& timer, QObject* owner)
    : ControlView(timer, nullptr), timer_(timer), qtimer_(new QTimer(owner)) {
    qtimer_->setObjectName(toQString(timer_.name()));
    // The tick measures tenths of a second: a coarse timer may be 5 % late.
    qtimer_->setTimerType(Qt::PreciseTimer);
    connect(qtimer_, &QTimer::timeout, this, [this] { timer_.fire(); });
}

QObject* TimerView::object() const {
    return qtimer_;
}

void TimerView::apply(ui::Change change) {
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

} // namespace quendal::qt

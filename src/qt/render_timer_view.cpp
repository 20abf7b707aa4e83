// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_timer_view.h"

namespace quendal::qt {

TimerView::TimerView(ui::Timer& timer, QObject* owner) : ControlView(timer, nullptr), driver_(timer, owner) {}

QObject* TimerView::object() const {
    return driver_.qtimer();
}

void TimerView::apply(ui::Change change) {
    driver_.apply(change);
}

} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/form_timers.h"

#include "ui/controls/timer.h"

namespace quendal::qt {

// Walks a new form's controls depth first and gives each timer it finds, however deeply its
// containers are nested, a driver of its own.
void FormTimers::formCreated(ui::Form& form) {
    driveTimers(form);
}

void FormTimers::driveTimers(ui::Container& container) {
    for (ui::Control* control : container.children()) {
        if (auto* timer = dynamic_cast<ui::Timer*>(control)) {
            drivers_.push_back(std::make_unique<TimerDriver>(*timer, &owner_));
            // The observer is a bare pointer; the unique_ptr in drivers_ keeps its address fixed
            // while the vector grows.
            timer->setObserver(drivers_.back().get());
        } else if (auto* inner = dynamic_cast<ui::Container*>(control)) {
            driveTimers(*inner);
        }
    }
}

} // namespace quendal::qt

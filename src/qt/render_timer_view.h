// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The view of a timer: a QTimer whose timeouts fire the model's timer.

#include "qt/render_control_view.h"
#include "qt/timer_driver.h"
#include "ui/controls/timer.h"

namespace quendal::qt {

class TimerView final : public ControlView {
  public:
    // The QTimer belongs to `owner`, the widget of the timer's form or container.
    TimerView(ui::Timer& timer, QObject* owner);

    QObject* object() const override;

  protected:
    void apply(ui::Change change) override;

  private:
    TimerDriver driver_;
};

} // namespace quendal::qt

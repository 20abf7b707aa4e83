// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The forms of the meter without windows: nothing of them is rendered, but each timer they hold is driven by
// a QTimer (qt/timer_driver.h) from the form's creation on, as the renderer's timer view drives it. Qt Core
// only.

#include "core/program.h"
#include "qt/timer_driver.h"
#include "ui/controls/form.h"

#include <memory>
#include <vector>

#include <QObject>

namespace quendal::qt {

class FormTimers final : public core::FormCreation {
  public:
    FormTimers() = default;
    ~FormTimers() override = default;
    FormTimers(const FormTimers&) = delete;
    FormTimers& operator=(const FormTimers&) = delete;

    void formCreated(ui::Form& form) override;

  private:
    void driveTimers(ui::Container& container);

    QObject owner_; // of the QTimers; the drivers, which delete theirs, go first
    std::vector<std::unique_ptr<TimerDriver>> drivers_;
};

} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Mirrors the application: its hint colour is the background of the tooltips, and its end leaves the
// event loop (qt/application_loop.h).

#include "ui/controls/application.h"

#include <QPalette>

namespace quendal::qt {

class ApplicationView final : public ui::ControlObserver {
  public:
    explicit ApplicationView(ui::Application& application);
    ~ApplicationView() override;
    ApplicationView(const ApplicationView&) = delete;
    ApplicationView& operator=(const ApplicationView&) = delete;

    void controlChanged(ui::Control& control, ui::Change change) override;

  private:
    void applyHintColor();

    ui::Application& application_;
    QPalette defaultToolTipPalette_;
};

} // namespace quendal::qt

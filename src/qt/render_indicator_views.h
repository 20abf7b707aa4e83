// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Views of the controls that only show a state: the gauge and the lamps.

#include "qt/render_control_view.h"
#include "ui/controls/gauge.h"
#include "ui/controls/lamp.h"

namespace quendal::qt {

class GaugeWidget;
class LampWidget;

class GaugeView final : public ControlView {
  public:
    GaugeView(ui::Gauge& gauge, QWidget* parent);

  protected:
    void apply(ui::Change change) override;

  private:
    GaugeWidget* bar() const;
    ui::Gauge& gauge_;
};

class LampView final : public ControlView {
  public:
    LampView(ui::Lamp& lamp, QWidget* parent);

  protected:
    void apply(ui::Change change) override;

  private:
    LampWidget* led() const;
    ui::Lamp& lamp_;
};

} // namespace quendal::qt

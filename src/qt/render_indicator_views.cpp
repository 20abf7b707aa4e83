// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_indicator_views.h"

#include "qt/widget_gauge.h"
#include "qt/widget_lamp.h"

namespace quendal::qt {

// Each view creates its widget under the given parent, hands it to ControlView and keeps a
// reference to its model. A change names only what changed, so apply reads the current value from
// the model and pushes it to the widget; changes it does not handle go on to ControlView. Nothing
// flows back from these widgets to their models.
GaugeView::GaugeView(ui::Gauge& gauge, QWidget* parent)
    : ControlView(gauge, new GaugeWidget(parent)), gauge_(gauge) {}

GaugeWidget* GaugeView::bar() const {
    return static_cast<GaugeWidget*>(widget());
}

void GaugeView::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Range:
        bar()->setRange(gauge_.minimum(), gauge_.maximum());
        break;
    case ui::Change::Progress:
        bar()->setProgress(gauge_.progress());
        break;
    default:
        ControlView::apply(change);
        break;
    }
}

LampView::LampView(ui::Lamp& lamp, QWidget* parent)
    : ControlView(lamp, new LampWidget(parent)), lamp_(lamp) {}

LampWidget* LampView::led() const {
    return static_cast<LampWidget*>(widget());
}

void LampView::apply(ui::Change change) {
    if (change != ui::Change::Picture) {
        ControlView::apply(change);
        return;
    }
    // There is no default case: a value outside these three would leave the lamp's state as it
    // was.
    switch (lamp_.picture()) {
    case ui::Lamp::Picture::None:
        led()->setState(LampWidget::State::None);
        break;
    case ui::Lamp::Picture::Lit:
        led()->setState(LampWidget::State::Lit);
        break;
    case ui::Lamp::Picture::Dark:
        led()->setState(LampWidget::State::Dark);
        break;
    }
}

} // namespace quendal::qt

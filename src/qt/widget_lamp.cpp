// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widget_lamp.h"

#include <QPainter>

namespace quendal::qt {

LampWidget::LampWidget(QWidget* parent) : QWidget(parent) {}

void LampWidget::setState(State state) {
    if (state == state_) {
        return;
    }
    state_ = state;
    update();
}

void LampWidget::paintEvent(QPaintEvent* /*event*/) {
    if (state_ == State::None) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body(0.5, 0.5, kWidth - 1.0, kHeight - 1.0);
    const QColor face = state_ == State::Lit ? litColor() : darkColor();
    painter.setPen(QPen(face.darker(200), 1.0));
    painter.setBrush(face);
    painter.drawRoundedRect(body, 3.0, 3.0);
    if (state_ == State::Lit) {
        // A glint in the upper left, as on a lit LED.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xE0, 0xFF, 0xE0));
        painter.drawEllipse(QRectF(3.0, 2.0, 4.0, 2.5));
    }
}

} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widget_gauge.h"

#include <algorithm>

#include <QPainter>

namespace quendal::qt {

// Draws a value's share of a range as a bar: the setters store and schedule a repaint, and
// paintEvent works out the split afresh from the current width.
GaugeWidget::GaugeWidget(QWidget* parent) : QWidget(parent) {}

void GaugeWidget::setRange(int minimum, int maximum) {
    if (minimum == minimum_ && maximum == maximum_) {
        return;
    }
    minimum_ = minimum;
    maximum_ = maximum;
    update();
}

void GaugeWidget::setProgress(int progress) {
    if (progress == progress_) {
        return;
    }
    progress_ = progress;
    update();
}

int GaugeWidget::filledWidth() const {
    // An empty or reversed range fills nothing; this also keeps the division from zero and
    // std::clamp from reversed bounds.
    if (maximum_ <= minimum_) {
        return 0;
    }
    const long long done = std::clamp(progress_, minimum_, maximum_) - static_cast<long long>(minimum_);
    // Rounds down: 25 in 0 to 100 on 202 pixels gives 5050 / 100 = 50.
    return static_cast<int>(done * width() / (static_cast<long long>(maximum_) - minimum_));
}

void GaugeWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int filled = filledWidth();
    painter.fillRect(0, 0, filled, height(), fillColor());
    painter.fillRect(filled, 0, width() - filled, height(), palette().button());
}

} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widget_text_label.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace quendal::qt {

QRect TextLabel::textArea() {
    const QString shown = text();
    if (shown != areaText_ || rect() != areaRect_ || font() != areaFont_ || alignment() != areaAlignment_) {
        areaText_ = shown;
        areaRect_ = rect();
        areaFont_ = font();
        areaAlignment_ = alignment();
        const QFontMetrics metrics(font());
        const QRect bounds = metrics.boundingRect(contentsRect(), static_cast<int>(alignment()), shown);
        // Italic and wide glyphs reach past their advance; a frame and the label's margin and indent lie
        // within a line height of the text too.
        const int room = metrics.height();
        area_ = bounds.adjusted(-room, -room, room, room);
    }
    return area_;
}

void TextLabel::paintEvent(QPaintEvent* event) {
    if (!text().isEmpty() && event->region().intersects(textArea())) {
        QLabel::paintEvent(event);
        return;
    }
    if (frameShape() != QFrame::NoFrame) {
        QPainter painter(this);
        drawFrame(&painter);
    }
}

} // namespace quendal::qt

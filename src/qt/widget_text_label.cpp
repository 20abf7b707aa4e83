// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widget_text_label.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

namespace quendal::qt {

// Only a label without frame, margin, indent and buddy lays its text out in its rectangle as the font's
// advances say; for any other the whole rectangle counts.
QRect TextLabel::textArea() {
    const QString shown = text();
    if (shown != areaText_ || rect() != areaRect_ || font() != areaFont_ || alignment() != areaAlignment_) {
        areaText_ = shown;
        areaRect_ = rect();
        areaFont_ = font();
        areaAlignment_ = alignment();
        area_ = rect();
        if (frameWidth() == 0 && margin() == 0 && indent() <= 0 && buddy() == nullptr) {
            const QFontMetrics metrics(font());
            const QRect laidOut = metrics.boundingRect(rect(), static_cast<int>(alignment()), shown);
            // The glyphs' ink may reach past the advances (an italic's overhang), and antialiasing a pixel
            // further.
            const QRect ink = metrics.boundingRect(shown);
            const int before = std::max(0, -ink.left()) + 1;
            const int after = std::max(0, ink.right() + 1 - metrics.horizontalAdvance(shown)) + 1;
            area_ = QRect(laidOut.left() - before, 0, laidOut.width() + before + after, height());
        }
    }
    return area_;
}

void TextLabel::paintEvent(QPaintEvent* event) {
    // A label painted whole, the one whose text changed, needs no look at where its text lies.
    const QRegion& region = event->region();
    const bool whole = region.rectCount() == 1 && region.boundingRect().contains(rect());
    if (!text().isEmpty() && (whole || region.intersects(textArea()))) {
        QLabel::paintEvent(event);
        return;
    }
    if (frameShape() != QFrame::NoFrame) {
        QPainter painter(this);
        drawFrame(&painter);
    }
}

} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widget_text_label.h"

#include <algorithm>

#include <QFontMetrics>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace quendal::qt {

bool TextLabel::plain() const {
    return frameWidth() == 0 && margin() == 0 && indent() <= 0 && !wordWrap() && buddy() == nullptr &&
           textFormat() == Qt::PlainText && !style()->inherits("QStyleSheetStyle");
}

// Only a plain label lays its text out in its rectangle as the font's advances say; for any other the
// whole rectangle counts.
QRect TextLabel::textArea() {
    const QString shown = text();
    if (shown != areaText_ || rect() != areaRect_ || font() != areaFont_ || alignment() != areaAlignment_) {
        areaText_ = shown;
        areaRect_ = rect();
        areaFont_ = font();
        areaAlignment_ = alignment();
        area_ = rect();
        if (plain()) {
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

// QLabel's own drawing of a plain text: the alignment mirrored for a right-to-left text, tabs expanded,
// the palette's text colour of the label's state.
void TextLabel::drawPlainText(QPainter& painter) {
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = static_cast<int>(QStyle::visualAlignment(direction, alignment())) | Qt::TextExpandTabs |
                      (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(),
                          foregroundRole());
}

bool TextLabel::frameKeepsToItsBand() {
    const FrameTrial trial{frameStyle(), lineWidth(), midLineWidth(), size(), style(), palette().cacheKey()};
    if (trial == frameTrial_) {
        return frameKeepsToItsBand_;
    }
    frameTrial_ = trial;
    QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        drawFrame(&painter);
    }
    const QRect contents = contentsRect().intersected(picture.rect());
    frameKeepsToItsBand_ = true;
    for (int y = contents.top(); y <= contents.bottom() && frameKeepsToItsBand_; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        frameKeepsToItsBand_ = std::all_of(line + contents.left(), line + contents.right() + 1,
                                           [](QRgb pixel) { return qAlpha(pixel) == 0; });
    }
    return frameKeepsToItsBand_;
}

void TextLabel::paintEvent(QPaintEvent* event) {
    // A label painted whole, the one whose text changed, needs no look at where its text lies.
    const QRegion& region = event->region();
    const QRect bounds = region.boundingRect();
    const bool whole = region.rectCount() == 1 && bounds.contains(rect());
    const bool reachesText = !text().isEmpty() && (whole || region.intersects(textArea()));
    // A frame in the band between the rectangle and the contents rectangle is out of reach of an area
    // within the contents.
    const bool reachesFrame =
        frameShape() != QFrame::NoFrame && (!contentsRect().contains(bounds) || !frameKeepsToItsBand());
    if (reachesText && !plain()) {
        QLabel::paintEvent(event);
        return;
    }
    if (!reachesText && !reachesFrame) {
        return;
    }
    QPainter painter(this);
    if (reachesFrame) {
        drawFrame(&painter);
    }
    if (reachesText) {
        drawPlainText(painter);
    }
}

} // namespace quendal::qt

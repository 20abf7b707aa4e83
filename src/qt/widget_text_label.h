// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The widget of a label and of a panel: a QLabel that paints only what the area to paint reaches. Labels
// lie over each other and over their panels (the remaining time over the right end of its caption, the
// duration over the connection state), and a label drawn without a background of its own repaints, at each
// change of its text, everything below and beside it that its rectangle touches, each clipped to that
// rectangle. A label whose text lies outside that rectangle skips the text's layout, most of a label's
// painting; a frame (a panel's bevel) is drawn only where the area reaches its band along the edges, when
// the style draws nothing inside that band (tried once on a picture of the frame). A plain label (no frame,
// margin, indent, word wrap or buddy, no style sheet) draws its text itself, as QLabel draws it, without
// QLabel's pass over a frame it does not have. What the screen shows stays the same.

#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>

class QPaintEvent;
class QPainter;
class QStyle;

namespace quendal::qt {

class TextLabel final : public QLabel {
  public:
    explicit TextLabel(QWidget* parent) : QLabel(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // A label without frame, margin, indent, word wrap and buddy, in a style without style sheet: its text
    // fills its contents rectangle as the font's advances say.
    bool plain() const;
    // The columns of the label its text may paint in, with room for glyphs that reach past their advance.
    QRect textArea();
    // The text of a plain label, as QLabel draws a plain text.
    void drawPlainText(QPainter& painter);
    // Whether the style draws the frame in its band alone and leaves the contents rectangle untouched.
    bool frameKeepsToItsBand();

    // What frameKeepsToItsBand found, for the frame, size, style and palette it was tried with.
    struct FrameTrial {
        int frameStyle = -1;
        int lineWidth = 0;
        int midLineWidth = 0;
        QSize size;
        const QStyle* style = nullptr;
        qint64 palette = 0;
        bool operator==(const FrameTrial&) const = default;
    };
    FrameTrial frameTrial_;
    bool frameKeepsToItsBand_ = false;

    // textArea for the text, size, font and alignment it was worked out for.
    QString areaText_;
    QRect areaRect_;
    QFont areaFont_;
    Qt::Alignment areaAlignment_;
    QRect area_;
};

} // namespace quendal::qt

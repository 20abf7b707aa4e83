// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The widget of a label: a QLabel that lays out and draws its text only when the area to paint reaches
// the text. Labels lie over each other and over their panels (the remaining time over the right end of
// its caption, the duration over the connection state), and a label drawn without a background of its own
// repaints, at each change of its text, everything below and beside it that its rectangle touches, each
// clipped to that rectangle. A label whose text lies outside that rectangle draws nothing there; it skips
// the text's layout, most of a label's painting, and draws what a QLabel draws everywhere else (its
// frame, if any). What the screen shows stays the same.

#include <QLabel>
#include <QRect>
#include <QString>

class QPaintEvent;

namespace quendal::qt {

class TextLabel final : public QLabel {
  public:
    explicit TextLabel(QWidget* parent) : QLabel(parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The columns of the label its text may paint in, with room for glyphs that reach past their advance.
    QRect textArea();

    // textArea for the text, size, font and alignment it was worked out for.
    QString areaText_;
    QRect areaRect_;
    QFont areaFont_;
    Qt::Alignment areaAlignment_;
    QRect area_;
};

} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A horizontal bar without text or border: the filled part blue, the rest in the button colour.

#include <QWidget>

namespace quendal::qt {

class GaugeWidget final : public QWidget {
    Q_OBJECT
  public:
    explicit GaugeWidget(QWidget* parent = nullptr);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int progress() const { return progress_; }
    // Each repaints only when its value changes.
    void setRange(int minimum, int maximum);
    void setProgress(int progress);
    // The width of the filled part, in pixels.
    int filledWidth() const;

    static QColor fillColor() { return QColor(0x00, 0x00, 0xFF); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int minimum_ = 0;
    int maximum_ = 100;
    int progress_ = 0;
};

} // namespace quendal::qt

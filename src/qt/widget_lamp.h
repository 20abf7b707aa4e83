// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A small LED picture, 15 by 10 pixels: lit (bright green), dark, or nothing.

#include <QWidget>

namespace quendal::qt {

class LampWidget final : public QWidget {
    Q_OBJECT
  public:
    enum class State { None, Lit, Dark };
    static constexpr int kWidth = 15;
    static constexpr int kHeight = 10;

    explicit LampWidget(QWidget* parent = nullptr);

    State state() const { return state_; }
    void setState(State state);

    static QColor litColor() { return QColor(0x20, 0xF0, 0x20); }
    static QColor darkColor() { return QColor(0x20, 0x50, 0x20); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    State state_ = State::None;
};

} // namespace quendal::qt

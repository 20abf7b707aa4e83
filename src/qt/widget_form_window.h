// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The top-level window of a form. It hands the platform's close requests, window-state changes and
// moves to a listener, which decides about them in terms of the form.

#include <QWidget>

namespace quendal::qt {

class FormWindowListener {
  public:
    virtual ~FormWindowListener() = default;
    // Whether the window may close.
    virtual bool windowCloseRequested() = 0;
    virtual void windowStateChanged() = 0;
    virtual void windowMoved() = 0;
};

class FormWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit FormWindow(Qt::WindowFlags flags);

    // nullptr detaches the window: it then closes without asking and reports nothing.
    void setListener(FormWindowListener* listener) { listener_ = listener; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    FormWindowListener* listener_ = nullptr;
};

} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The top-level window of a form. It hands the platform's close requests, window-state changes, moves
// and each new mapping of the window to a listener, which decides about them in terms of the form.

#include <QPointer>
#include <QWidget>

namespace quendal::qt {

class FormWindowListener {
  public:
    virtual ~FormWindowListener() = default;
    // Whether the window may close.
    virtual bool windowCloseRequested() = 0;
    virtual void windowStateChanged() = 0;
    virtual void windowMoved() = 0;
    // The window system has mapped the window anew (its first show, a show after a hide, a restore): the
    // window manager may have forgotten what it knew of the window while it was unmapped.
    virtual void windowMapped() = 0;
};

class FormWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit FormWindow(Qt::WindowFlags flags);

    // nullptr detaches the window: it then closes without asking and reports nothing.
    void setListener(FormWindowListener* listener) { listener_ = listener; }

    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    FormWindowListener* listener_ = nullptr;
    // The window's native counterpart, which learns when the window system maps and unmaps it.
    QPointer<QWindow> handle_;
    bool exposed_ = false;
};

} // namespace quendal::qt

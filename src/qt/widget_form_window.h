// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The top-level window of a form. It hands the platform's close requests, the window states the window
// system reports, moves and each new mapping of the window to a listener, which decides about them in terms
// of the form.

#include <QPointer>
#include <QWidget>

namespace quendal::qt {

class FormWindowListener {
  public:
    virtual ~FormWindowListener() = default;
    // Whether the window may close.
    virtual bool windowCloseRequested() = 0;
    // The window system reports the window's state: minimised or not. Qt takes a state it was asked for at
    // once; this is what the window system made of it (a window manager may refuse to minimise a window).
    virtual void windowStateReported(bool minimized) = 0;
    virtual void windowMoved() = 0;
    // The window is about to be shown: its native window exists and is not yet mapped.
    virtual void windowShowing() = 0;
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
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    FormWindowListener* listener_ = nullptr;
    // The window's native counterpart, which learns when the window system maps and unmaps it.
    QPointer<QWindow> handle_;
    bool exposed_ = false;
};

} // namespace quendal::qt

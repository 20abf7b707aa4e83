// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widget_form_window.h"

#include <QCloseEvent>
#include <QWindow>

namespace quendal::qt {

FormWindow::FormWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (listener_ == nullptr || listener_->windowCloseRequested()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (listener_ != nullptr) {
        listener_->windowMoved();
    }
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The native window exists from the first show on; a re-created one is watched in its turn.
    if (QWindow* handle = windowHandle(); handle != nullptr && handle != handle_) {
        handle_ = handle;
        exposed_ = handle->isExposed();
        handle->installEventFilter(this);
    }
    if (listener_ != nullptr) {
        listener_->windowShowing();
    }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    // The native window hears of a state change only from the window system (the widget also hears of
    // each request, as if it were done).
    if (watched == handle_ && event->type() == QEvent::WindowStateChange && listener_ != nullptr) {
        listener_->windowStateReported(handle_->windowStates().testFlag(Qt::WindowMinimized));
    }
    // A window becomes exposed once the window system has mapped it, and stops being exposed when it is
    // unmapped (hidden, minimised, or cut to a size the window system cannot map).
    if (watched == handle_ && event->type() == QEvent::Expose) {
        const bool exposed = handle_->isExposed();
        const bool mapped = exposed && !exposed_;
        exposed_ = exposed;
        if (mapped && listener_ != nullptr) {
            listener_->windowMapped();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quendal::qt

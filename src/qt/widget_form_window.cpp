// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widget_form_window.h"

#include <QCloseEvent>

namespace quendal::qt {

FormWindow::FormWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    if (listener_ == nullptr || listener_->windowCloseRequested()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && listener_ != nullptr) {
        listener_->windowStateChanged();
    }
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (listener_ != nullptr) {
        listener_->windowMoved();
    }
}

} // namespace quendal::qt

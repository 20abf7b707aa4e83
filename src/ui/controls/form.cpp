// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/form.h"

#include "ui/controls/application.h"

namespace quendal::ui {

Form::Form(Application& application, std::string name, int clientWidth, int clientHeight)
    : Container(nullptr, std::move(name)), application_(application) {
    // Controls start visible; without this the first show() would return early and never run
    // onShow.
    setVisible(false);
    setWidth(clientWidth);
    // The qualified call passes by the resize handler. With the default frame of 18 + 2 * 3 = 24,
    // a client height of 200 gives an outer height of 224.
    Control::setHeight(clientHeight + frameHeight());
    application_.registerForm(*this);
}

void Form::setFrameMetrics(FrameMetrics metrics) {
    // Read before the new metrics are stored, since clientHeight() subtracts the present frame.
    const int client = clientHeight();
    frameMetrics_ = metrics;
    Control::setHeight(client + frameHeight());
}

int Form::clientHeight() const {
    return height() - frameHeight();
}

void Form::setHeight(int height) {
    if (height != this->height()) {
        Control::setHeight(height);
        resized();
    }
}

void Form::show() {
    if (visible()) {
        return;
    }
    setVisible(true);
    if (onShow) {
        onShow();
    }
}

void Form::hide() {
    if (!visible()) {
        return;
    }
    setVisible(false);
    if (onHide) {
        onHide();
    }
}

void Form::setWindowState(WindowState state) {
    if (state == WindowState::Minimized && !minimizable_) {
        return;
    }
    // Stored even when the state is unchanged, so a report of the old state also settles an open
    // request.
    requestedWindowState_ = state; // the report answers the request
    if (assign(windowState_, state, Change::WindowState)) {
        resized();
    }
}

void Form::requestWindowState(WindowState state) {
    // Compares with the reported state, so repeating an unanswered request notifies again.
    if (state == windowState_ || (state == WindowState::Minimized && !minimizable_)) {
        return;
    }
    requestedWindowState_ = state;
    notify(Change::WindowStateRequest);
}

bool Form::close() {
    // Without a query handler the close is granted.
    if (onCloseQuery && !onCloseQuery()) {
        return false;
    }
    if (onClose) {
        onClose();
    }
    // Hiding follows onClose, so that handler still finds the form as it was shown.
    hide();
    if (application_.mainForm() == this) {
        application_.terminate();
    }
    return true;
}

} // namespace quendal::ui

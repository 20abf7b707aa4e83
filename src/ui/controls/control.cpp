// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/control.h"

#include "ui/controls/form.h"

namespace quendal::ui {

Control::Control(Container* parent, std::string name) : parent_(parent), name_(std::move(name)) {
    if (parent_ != nullptr) {
        // Appending here gives children their creation order; the parent holds a plain pointer and
        // does not own the child.
        parent_->children_.push_back(this);
    }
}

Form* Control::form() {
    Control* control = this;
    while (control->parent_ != nullptr) {
        control = control->parent_;
    }
    // Null when the topmost control is not a form, as with the application.
    return dynamic_cast<Form*>(control);
}

void Control::setBounds(int left, int top, int width, int height) {
    // Each value that differs notifies separately, so one call can report up to four geometry
    // changes.
    setLeft(left);
    setTop(top);
    setWidth(width);
    setHeight(height);
}

void Control::notify(Change change) {
    if (observer_ != nullptr) {
        observer_->controlChanged(*this, change);
    }
}

} // namespace quendal::ui

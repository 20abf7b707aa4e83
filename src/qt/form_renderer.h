// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt rendering of the forms: one widget per control of a form, every change of the model mirrored
// into its widget, and the user's actions forwarded back into the model. The renderer is destroyed
// before the forms; it then stops observing them and deletes their windows.

#include "qt/qt_text_metrics.h"
#include "ui/controls/application.h"
#include "ui/controls/form.h"

#include <memory>
#include <unordered_map>
#include <vector>

class QObject;
class QWidget;

namespace quendal::qt {

class ApplicationView;
class ControlView;
class FormView;

class FormRenderer {
  public:
    explicit FormRenderer(ui::Application& application);
    ~FormRenderer();
    FormRenderer(const FormRenderer&) = delete;
    FormRenderer& operator=(const FormRenderer&) = delete;

    // Creates the form's window and the widgets of all its controls and returns the window, shown only
    // if the form is visible. A form rendered before gives its window again.
    QWidget* render(ui::Form& form);
    // The widget of a control (the window of a form, the QMenu of a popup menu); nullptr for a control
    // without one (a timer, a menu entry) or one not rendered.
    QWidget* widgetFor(const ui::Control& control) const;
    // The Qt object of a control: its widget, or the QTimer of a timer, or the QAction of a menu entry.
    QObject* objectFor(const ui::Control& control) const;

  private:
    void build(ui::Container& container, ControlView& parent);
    ControlView* adopt(std::unique_ptr<ControlView> view);

    ui::Application& application_;
    std::unique_ptr<ApplicationView> applicationView_;
    QtTextMetrics textMetrics_;
    std::vector<ui::Form*> forms_;
    // In the order of creation, each form's view before the views of its controls.
    std::vector<std::unique_ptr<ControlView>> views_;
    std::unordered_map<const ui::Control*, ControlView*> viewOf_;
};

} // namespace quendal::qt

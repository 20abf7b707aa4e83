// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The view of a form: its top-level window. Besides mirroring the form it watches every widget of the
// window, so that the form sees each key release before its controls do and a right click anywhere
// opens the form's popup menu.

#include "qt/render_control_view.h"
#include "qt/widget_form_window.h"
#include "ui/controls/form.h"

#include <memory>

#include <QPointer>

class QContextMenuEvent;
class QKeyEvent;

namespace quendal::qt {

class PopupMenuView;

class FormView final : public ControlView, public FormWindowListener {
  public:
    explicit FormView(ui::Form& form);
    // Deletes the window with all its widgets; the views of the controls must be gone before.
    ~FormView() override;

    FormWindow* window() const { return window_.get(); }
    // The menu a right click opens; nullptr for a form without one.
    void setPopupMenu(PopupMenuView* menu) { popup_ = menu; }
    // Watches this widget and every widget below it, also those added later.
    void watch(QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

    bool windowCloseRequested() override;
    void windowStateReported(bool minimized) override;
    void windowMoved() override;
    void windowShowing() override;
    void windowMapped() override;

  protected:
    void apply(ui::Change change) override;

  private:
    FormView(ui::Form& form, std::unique_ptr<FormWindow> window);
    bool inWindow(QObject* object) const;
    // The window's size and place follow the form once per turn of the event loop, so that a form set to
    // several sizes in a row (the cost window's arrangement sets its height twice) reaches the window
    // system as one change; a window about to be shown takes them at once.
    void scheduleGeometry();
    void applyGeometry();
    void applyVisible();
    void applyWindowState();
    void requestWindowState();
    // Minimises the window once the window manager offers it.
    void minimizeWhenOffered();
    // Sets the state Qt keeps for the window; a hidden window is shown in it.
    void setWidgetMinimized(bool minimized);
    // Switches window flags on or off; the window's own hints follow.
    void switchFlags(Qt::WindowFlags which, bool on);
    // The hints Qt's flags cannot state: a form that can be minimised lets the window manager minimise it
    // while it asks to be minimised and while it is.
    void applyWindowHints();
    void applyCentred();
    void centreOnScreen();
    void keyReleased(QObject* receiver, const QKeyEvent* event);
    bool contextMenu(QContextMenuEvent* event);

    ui::Form& form_;
    std::unique_ptr<FormWindow> window_;
    PopupMenuView* popup_ = nullptr;
    bool centrePending_ = false; // centred at the next show
    bool placed_ = false;        // moved once: the window manager takes the position as chosen
    bool geometryPending_ = false;
    bool forwardingMove_ = false;
    bool closing_ = false;            // the window is being deleted: the filter does nothing
    QPointer<QObject> minimizeWatch_; // a minimise request waiting for the window manager's offer
    // A key release that a control ignores travels on to its parents, as the same event object: it
    // reaches the form once. A later release may be made at the same address, so the key and the time
    // of the event count as well, and any key press ends the record.
    struct KeyRecord {
        const QEvent* event = nullptr;
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp = 0;
        QPointer<QObject> receiver;
    };
    bool handedOn(QObject* receiver, const QKeyEvent* event) const;
    KeyRecord lastKey_;
};

} // namespace quendal::qt

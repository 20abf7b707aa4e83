// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The base of the renderer's views: one view per control of the model, the control's observer while
// the renderer lives. It mirrors the control's state into its widget (or, for controls without a
// widget, into its Qt object) and forwards the user's actions back into the control. Mirroring blocks
// the widget's signals, so only genuine actions of the user reach the model.

#include "ui/controls/control.h"

#include <QObject>
#include <QWidget>

namespace quendal::qt {

class ControlView : public QObject, public ui::ControlObserver {
  public:
    // `widget` is the control's widget (owned by its parent widget), nullptr for a control without one.
    ControlView(ui::Control& control, QWidget* widget);
    ~ControlView() override;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    ui::Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }
    // The Qt object standing for the control: its widget, or its timer or menu action.
    virtual QObject* object() const { return widget_; }
    // The widget that the widgets of the control's children are placed on.
    virtual QWidget* childHost() const { return widget_; }

    // Becomes the control's observer and brings the widget up to the control's whole state.
    void attach();
    // Stops observing the control; the widget stays as it is.
    void detach();

    void controlChanged(ui::Control& control, ui::Change change) final;

  protected:
    // Mirrors one kind of change. The base handles enabled, visible, geometry and hint.
    virtual void apply(ui::Change change);
    // Opaque labels cover the widgets below them: after a widget moved, showed or hid, or a label's
    // transparency changed, its siblings' masks are made anew.
    void coverOverlaps() const;

  private:
    ui::Control& control_;
    QWidget* widget_;
};

// Qt's alignment for a one-line text of the model, centred vertically.
Qt::Alignment textAlignment(ui::Alignment alignment);

} // namespace quendal::qt

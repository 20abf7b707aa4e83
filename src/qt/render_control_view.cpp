// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_control_view.h"

#include "qt/qt_text.h"
#include "qt/widget_label_cover.h"

#include <array>

namespace quendal::qt {
namespace {

// The changes that describe state, in the order a new widget takes them up; Focus and Activate are
// requests of the moment and are not repeated. An edit mask comes before the text it formats; a form
// becomes visible last, with everything set.
constexpr std::array kStateChanges{
    ui::Change::MaxLength, ui::Change::EditMask,       ui::Change::Text,          ui::Change::Font,
    ui::Change::Alignment, ui::Change::Background,     ui::Change::Enabled,       ui::Change::Hint,
    ui::Change::Geometry,  ui::Change::TabStop,        ui::Change::DropDownCount, ui::Change::Items,
    ui::Change::ItemIndex, ui::Change::Checked,        ui::Change::Range,         ui::Change::Progress,
    ui::Change::Picture,   ui::Change::PageIndex,      ui::Change::AutoPopup,     ui::Change::Interval,
    ui::Change::Border,    ui::Change::StayOnTop,      ui::Change::WindowState,   ui::Change::Running,
    ui::Change::Centred,   ui::Change::ShowActivation, ui::Change::Colour,        ui::Change::Visible,
};

} // namespace

// Does not observe the control yet: apply() is virtual, and the derived view is still unbuilt
// here. attach() has to follow once the view is complete.
ControlView::ControlView(ui::Control& control, QWidget* widget) : control_(control), widget_(widget) {
    if (widget_ != nullptr) {
        widget_->setObjectName(toQString(control.name()));
    }
}

// The control must still exist at this point, as detach() asks it for its observer.
ControlView::~ControlView() {
    detach();
}

void ControlView::attach() {
    control_.setObserver(this);
    for (const ui::Change change : kStateChanges) {
        apply(change);
    }
}

void ControlView::detach() {
    // Another view may have taken over as observer since; it must not be cut off.
    if (control_.observer() == this) {
        control_.setObserver(nullptr);
    }
}

void ControlView::coverOverlaps() const {
    // A top-level window has no siblings inside a parent that it could overlap. The widget must
    // not be null here.
    if (QWidget* parent = widget_->parentWidget(); parent != nullptr && !widget_->isWindow()) {
        qt::coverOverlaps(*parent);
    }
}

void ControlView::controlChanged(ui::Control& /*control*/, ui::Change change) {
    apply(change);
}

void ControlView::apply(ui::Change change) {
    // Views without a widget can hand on any change, so attach() may run the whole list for them
    // too.
    if (widget_ == nullptr) {
        return;
    }
    switch (change) {
    case ui::Change::Enabled:
        widget_->setEnabled(control_.enabled());
        break;
    case ui::Change::Visible:
        widget_->setVisible(control_.visible());
        // The masks depend on where the widgets are and which are shown, so they are made after
        // the change.
        coverOverlaps();
        break;
    case ui::Change::Geometry:
        widget_->setGeometry(control_.left(), control_.top(), control_.width(), control_.height());
        coverOverlaps();
        break;
    case ui::Change::Hint:
        widget_->setToolTip(toQString(control_.hint()));
        break;
    // Kinds that mean nothing to a view end here without effect.
    default:
        break;
    }
}

Qt::Alignment textAlignment(ui::Alignment alignment) {
    switch (alignment) {
    case ui::Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ui::Alignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case ui::Alignment::Left:
        // Left shares the final return, which also serves a value outside the enumeration.
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_menu_views.h"

#include "qt/qt_text.h"

#include <QAction>
#include <QMenu>

namespace quendal::qt {

// Shows a popup menu model as a QMenu and its entries as QActions. An entry has no widget, so its
// view gives ControlView a null one, reports the action through object() and handles changes
// itself, ignoring those an action has no use for. A triggered action runs the model's click.
PopupMenuView::PopupMenuView(ui::PopupMenu& menu, QWidget* parent)
    : ControlView(menu, new QMenu(parent)), menu_(menu) {}

QMenu* PopupMenuView::menu() const {
    return static_cast<QMenu*>(widget());
}

void PopupMenuView::apply(ui::Change change) {
    if (change == ui::Change::Enabled) {
        ControlView::apply(change);
    }
}

// The menu is the action's parent and deletes it, so the view must not use the action afterwards.
// Entries appear in the order their views are built.
MenuItemView::MenuItemView(ui::MenuItem& item, QMenu* menu)
    : ControlView(item, nullptr), item_(item), action_(new QAction(menu)) {
    action_->setObjectName(toQString(item_.name()));
    action_->setSeparator(item_.separator());
    menu->addAction(action_);
    connect(action_, &QAction::triggered, this, [this] { item_.click(); });
}

QObject* MenuItemView::object() const {
    return action_;
}

void MenuItemView::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Text:
        action_->setText(toQString(item_.caption()));
        break;
    case ui::Change::Enabled:
        action_->setEnabled(item_.enabled());
        break;
    case ui::Change::Visible:
        action_->setVisible(item_.visible());
        break;
    case ui::Change::Hint:
        action_->setToolTip(toQString(item_.hint()));
        break;
    default:
        break;
    }
}

} // namespace quendal::qt

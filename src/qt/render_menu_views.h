// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Views of the popup menu and its entries. The menu opens through the form's view, on a right click.

#include "qt/render_control_view.h"
#include "ui/controls/popup_menu.h"

class QAction;
class QMenu;

namespace quendal::qt {

class PopupMenuView final : public ControlView {
  public:
    PopupMenuView(ui::PopupMenu& menu, QWidget* parent);

    ui::PopupMenu& menuModel() const { return menu_; }
    QMenu* menu() const;

  protected:
    // A menu has no place of its own: only its enabled state is mirrored.
    void apply(ui::Change change) override;

  private:
    ui::PopupMenu& menu_;
};

// One entry or separator of a popup menu; choosing it runs the entry's click handler.
class MenuItemView final : public ControlView {
  public:
    MenuItemView(ui::MenuItem& item, QMenu* menu);

    QObject* object() const override;

  protected:
    void apply(ui::Change change) override;

  private:
    ui::MenuItem& item_;
    QAction* action_;
};

} // namespace quendal::qt

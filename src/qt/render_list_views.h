// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Views of the lists: list boxes and drop-down lists.

#include "qt/render_control_view.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/list_box.h"

#include <string>
#include <vector>

class QComboBox;

namespace quendal::qt {

class ListBoxWidget;

// A list box, on the colour of text fields or of the button face. The user's selection runs the model's
// click handler, a double click its double-click handler; items and selection set by the program are
// shown without either.
class ListBoxView final : public ControlView {
  public:
    ListBoxView(ui::ListBox& list, QWidget* parent);

  protected:
    void apply(ui::Change change) override;

  private:
    ListBoxWidget* box() const;
    void showItems();
    void showIndex();
    void showBackground();
    ui::ListBox& list_;
};

// A drop-down list without an edit part; the user's choice runs the model's change handler.
class ComboBoxView final : public ControlView {
  public:
    ComboBoxView(ui::ComboBox& combo, QWidget* parent);

  protected:
    void apply(ui::Change change) override;

  private:
    QComboBox* combo() const;
    void showItems();
    void showIndex();
    ui::ComboBox& model_;
};

} // namespace quendal::qt

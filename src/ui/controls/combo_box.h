// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

#include <functional>
#include <vector>

namespace quendal::ui {

// A drop-down list without an edit part. Selecting by the program runs nothing; a choice of the user runs
// the change handler.
class ComboBox : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    using Control::Control;

    const std::vector<std::string>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    void addItem(std::string text);
    void clear();
    int dropDownCount() const { return dropDownCount_; }
    void setDropDownCount(int lines) { assign(dropDownCount_, lines, Change::DropDownCount); }

    int itemIndex() const { return itemIndex_; }
    // An index outside the items clears the selection.
    void setItemIndex(int index);
    // The text of the selected item, empty when none is selected.
    std::string text() const;

    void chooseByUser(int index);

    std::function<void()> onChange;

  private:
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    int dropDownCount_ = 8;
};

} // namespace quendal::ui

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

#include <functional>
#include <vector>

namespace quendal::ui {

// A group of radio buttons. A change of the selected index to a button runs the click handler, also when
// the program makes it; clearing the selection (index -1) runs nothing.
class RadioGroup : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    using Control::Control;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { assign(caption_, std::move(caption), Change::Text); }
    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    int columns() const { return columns_; }
    void setColumns(int columns) { assign(columns_, columns, Change::Items); }

    int itemIndex() const { return itemIndex_; }
    // An index outside the buttons clears the selection.
    void setItemIndex(int index);

    std::function<void()> onClick;

  private:
    std::string caption_;
    std::vector<std::string> items_;
    int columns_ = 1;
    int itemIndex_ = -1;
};

} // namespace quendal::ui

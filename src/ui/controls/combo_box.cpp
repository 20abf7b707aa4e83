// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/combo_box.h"

namespace quendal::ui {

void ComboBox::addItem(std::string text) {
    items_.push_back(std::move(text));
    notify(Change::Items);
}

void ComboBox::clear() {
    items_.clear();
    // Reset together with the items, because text() indexes items_ with every value from 0 up. The
    // observer hears only of the Items change.
    itemIndex_ = -1;
    notify(Change::Items);
}

void ComboBox::setItemIndex(int index) {
    if (index < 0 || index >= count()) {
        index = -1;
    }
    assign(itemIndex_, index, Change::ItemIndex);
}

std::string ComboBox::text() const {
    return itemIndex_ >= 0 ? items_[static_cast<std::size_t>(itemIndex_)] : std::string();
}

void ComboBox::chooseByUser(int index) {
    setItemIndex(index);
    // Runs also when the same item is chosen again or the index cleared the selection.
    if (onChange) {
        onChange();
    }
}

} // namespace quendal::ui

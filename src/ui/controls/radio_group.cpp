// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/radio_group.h"

namespace quendal::ui {

// Replaces the buttons and keeps the selection within them; both paths end in setItemIndex, which
// decides about the click handler.
void RadioGroup::setItems(std::vector<std::string> items) {
    // With index 3 selected, shrinking to three items clears it without a click.
    if (assign(items_, std::move(items), Change::Items) && itemIndex_ >= static_cast<int>(items_.size())) {
        setItemIndex(-1);
    }
}

void RadioGroup::setItemIndex(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        index = -1;
    }
    if (assign(itemIndex_, index, Change::ItemIndex) && index >= 0 && onClick) {
        onClick();
    }
}

} // namespace quendal::ui

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/list_box.h"

#include "base/text.h"

#include <algorithm>

namespace quendal::ui {
namespace {

bool textLess(const std::string& a, const std::string& b) {
    return compareText(a, b) < 0;
}

} // namespace

void ListBox::setSorted(bool sorted) {
    sorted_ = sorted;
    if (sorted_ && sortItems()) {
        lastItemsEdit_ = {};
        notify(Change::Items);
    }
}

// Each item's sort key is made once, not twice per comparison; a list in order already is left as it is.
bool ListBox::sortItems() {
    if (std::is_sorted(items_.begin(), items_.end(), textLess)) {
        return false;
    }
    std::vector<TextSortKey> keys;
    keys.reserve(items_.size());
    for (std::string& item : items_) {
        keys.push_back(sortKeyOf(item));
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const TextSortKey& a, const TextSortKey& b) { return compareSortKeys(a, b) < 0; });
    for (std::size_t i = 0; i < keys.size(); ++i) {
        items_[i] = std::move(keys[i].text);
    }
    return true;
}

void ListBox::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    if (sorted_) {
        sortItems();
    }
    itemIndex_ = -1;
    lastItemsEdit_ = {};
    notify(Change::Items);
}

int ListBox::addItem(std::string text) {
    auto position = items_.end();
    if (sorted_) {
        position = std::upper_bound(items_.begin(), items_.end(), text, textLess);
    }
    const auto index = static_cast<int>(position - items_.begin());
    items_.insert(position, std::move(text));
    if (itemIndex_ >= index) {
        ++itemIndex_;
    }
    lastItemsEdit_ = {ItemsEdit::Kind::Inserted, index};
    notify(Change::Items);
    return index;
}

void ListBox::removeItem(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    items_.erase(items_.begin() + index);
    if (itemIndex_ == index) {
        itemIndex_ = -1;
    } else if (itemIndex_ > index) {
        --itemIndex_;
    }
    lastItemsEdit_ = {ItemsEdit::Kind::Removed, index};
    notify(Change::Items);
}

void ListBox::clear() {
    setItems({});
}

void ListBox::setItemIndex(int index) {
    if (index < 0 || index >= count()) {
        index = -1;
    }
    assign(itemIndex_, index, Change::ItemIndex);
}

void ListBox::selectByUser(int index) {
    setItemIndex(index);
    if (onClick) {
        onClick();
    }
}

void ListBox::doubleClickByUser() {
    if (onDoubleClick) {
        onDoubleClick();
    }
}

} // namespace quendal::ui

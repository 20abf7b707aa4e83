// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/list_box.h"

#include "base/text.h"

#include <algorithm>

namespace quendal::ui {
namespace {

// Keeps the texts, their order and the selected index of a list in step. Edits of a single item go
// through ownItems, which first splits off a shared vector; whole replacements only swap the
// pointer, so other holders keep what they had. Each change of the items notifies last, when the
// vector and lastItemsEdit_ already agree.
bool textLess(const std::string& a, const std::string& b) {
    return compareText(a, b) < 0;
}

// The items in the order of compareText: a list in order already is left as it is, and each item's sort
// key is made once, not twice per comparison (textOrder).
std::vector<std::string> inTextOrder(std::vector<std::string> items) {
    if (std::is_sorted(items.begin(), items.end(), textLess)) {
        return items;
    }
    std::vector<std::string> inOrder;
    inOrder.reserve(items.size());
    // Each text is moved out of its old place, so textOrder must name each position once: c, a, b
    // is taken as 1, 2, 0.
    for (const std::size_t i : textOrder(items)) {
        inOrder.push_back(std::move(items[i]));
    }
    return inOrder;
}

} // namespace

// Call this before taking iterators, since a split moves the list to a new vector.
std::vector<std::string>& ListBox::ownItems() {
    if (items_.use_count() > 1) {
        items_ = std::make_shared<std::vector<std::string>>(*items_);
    }
    return *items_;
}

void ListBox::setSorted(bool sorted) {
    sorted_ = sorted;
    if (sorted_ && !std::is_sorted(items_->begin(), items_->end(), textLess)) {
        // A new vector instead of a sort in place, so that lists sharing the old one keep their
        // order.
        items_ = std::make_shared<std::vector<std::string>>(inTextOrder(*items_));
        lastItemsEdit_ = {};
        notify(Change::Items);
    }
}

void ListBox::replaceItems(std::shared_ptr<std::vector<std::string>> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    lastItemsEdit_ = {};
    notify(Change::Items);
}

void ListBox::setItems(std::vector<std::string> items) {
    replaceItems(std::make_shared<std::vector<std::string>>(sorted_ ? inTextOrder(std::move(items))
                                                                    : std::move(items)));
}

void ListBox::shareItems(const ListBox& other) {
    if (sorted_ && !other.sorted_) {
        setItems(other.items());
        return;
    }
    replaceItems(other.items_);
}

int ListBox::addItem(std::string text) {
    std::vector<std::string>& items = ownItems();
    auto position = items.end();
    if (sorted_) {
        // A new text goes behind its equals: adding b to a, b, d gives index 2, and a selection on
        // d moves from 2 to 3.
        position = std::upper_bound(items.begin(), items.end(), text, textLess);
    }
    // Taken before the insert, which can invalidate the iterator.
    const auto index = static_cast<int>(position - items.begin());
    items.insert(position, std::move(text));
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
    std::vector<std::string>& items = ownItems();
    items.erase(items.begin() + index);
    // The selection stays with its text: with 3 selected, removing 1 leaves 2, and removing 3
    // leaves -1.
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
    // Runs even when the index did not change or was cleared.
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

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quendal::ui {

// A list of texts with at most one selected item. A sorted list keeps its items in the order of
// compareText and tells where an added item went. Selecting by the program runs no handler; a selection
// or double click of the user runs the handlers. The items are one unchanging vector that lists (and a
// renderer's view) share: showing the items of another list copies no text, and a change makes a new
// vector only while the old one is shared.
class ListBox : public Control {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    // What the last change of the items was, so that a renderer need not compare the whole list.
    struct ItemsEdit {
        enum class Kind { Reset, Inserted, Removed };
        Kind kind = Kind::Reset;
        int index = -1;
    };

    using Control::Control;

    bool sorted() const { return sorted_; }
    void setSorted(bool sorted);
    // A list on the button face's colour instead of the colour of text fields.
    bool buttonFaceBackground() const { return buttonFaceBackground_; }
    void setButtonFaceBackground(bool on) { assign(buttonFaceBackground_, on, Change::Background); }

    using SharedItems = std::shared_ptr<const std::vector<std::string>>;

    const std::vector<std::string>& items() const { return *items_; }
    SharedItems sharedItems() const { return items_; }
    int count() const { return static_cast<int>(items_->size()); }
    const std::string& item(int index) const { return items_->at(static_cast<std::size_t>(index)); }
    // Replaces all items (sorted in when the list is sorted); the selection is cleared.
    void setItems(std::vector<std::string> items);
    // The same with the items of another list, shared rather than copied (and copied only to be sorted,
    // when this list is sorted and the other is not).
    void shareItems(const ListBox& other);
    // Adds one item and returns its position.
    int addItem(std::string text);
    void removeItem(int index);
    void clear();

    const ItemsEdit& lastItemsEdit() const { return lastItemsEdit_; }

    int itemIndex() const { return itemIndex_; }
    // An index outside the items clears the selection.
    void setItemIndex(int index);
    void setFocus() { notify(Change::Focus); }

    // The user's actions, forwarded by the renderer.
    void selectByUser(int index);
    void doubleClickByUser();

    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

  private:
    // The items, made the list's own first when they are shared.
    std::vector<std::string>& ownItems();
    void replaceItems(std::shared_ptr<std::vector<std::string>> items);

    // Changed only while no other list or view holds it.
    std::shared_ptr<std::vector<std::string>> items_ = std::make_shared<std::vector<std::string>>();
    ItemsEdit lastItemsEdit_;
    int itemIndex_ = -1;
    bool sorted_ = false;
    bool buttonFaceBackground_ = false;
};

} // namespace quendal::ui

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_list_views.h"

#include "qt/qt_text.h"
#include "qt/widget_list_box.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QSignalBlocker>
#include <QStringList>

namespace quendal::qt {

ListBoxView::ListBoxView(ui::ListBox& list, QWidget* parent)
    : ControlView(list, new ListBoxWidget(parent)), list_(list) {
    connect(box(), &ListBoxWidget::userSelected, this, [this](int row) {
        list_.selectByUser(row);
        showIndex();
    });
    connect(box(), &ListBoxWidget::userDoubleClicked, this, [this] { list_.doubleClickByUser(); });
}

ListBoxWidget* ListBoxView::box() const {
    return static_cast<ListBoxWidget*>(widget());
}

void ListBoxView::showItems() {
    const std::vector<std::string>& items = list_.items();
    const ui::ListBox::ItemsEdit& edit = list_.lastItemsEdit();
    const QSignalBlocker blocker(box());
    // An entry added or removed by the user: one inserted or removed row.
    if (edit.kind == ui::ListBox::ItemsEdit::Kind::Inserted && shown_.size() + 1 == items.size()) {
        const auto at = static_cast<std::size_t>(edit.index);
        box()->insertItem(edit.index, toQString(items[at]));
        shown_.insert(shown_.begin() + edit.index, items[at]);
        return;
    }
    if (edit.kind == ui::ListBox::ItemsEdit::Kind::Removed && shown_.size() == items.size() + 1) {
        delete box()->takeItem(edit.index);
        shown_.erase(shown_.begin() + edit.index);
        return;
    }
    // Otherwise only the rows between the common beginning and the common end of the old and the new
    // list are replaced.
    const auto oldCount = shown_.size();
    const auto newCount = items.size();
    std::size_t prefix = 0;
    while (prefix < oldCount && prefix < newCount && shown_[prefix] == items[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           shown_[oldCount - 1 - suffix] == items[newCount - 1 - suffix]) {
        ++suffix;
    }
    // The rows between go in one step each way: a list of thousands (a phone book loaded at start-up)
    // is one removal and one insertion for the view, not one per row.
    if (const auto removed = static_cast<int>(oldCount - suffix - prefix); removed > 0) {
        box()->model()->removeRows(static_cast<int>(prefix), removed);
    }
    if (newCount - suffix > prefix) {
        QStringList rows;
        rows.reserve(static_cast<qsizetype>(newCount - suffix - prefix));
        for (std::size_t i = prefix; i < newCount - suffix; ++i) {
            rows.append(toQString(items[i]));
        }
        box()->insertItems(static_cast<int>(prefix), rows);
    }
    const auto first = static_cast<std::ptrdiff_t>(prefix);
    shown_.erase(shown_.begin() + first, shown_.begin() + static_cast<std::ptrdiff_t>(oldCount - suffix));
    shown_.insert(shown_.begin() + first, items.begin() + first,
                  items.begin() + static_cast<std::ptrdiff_t>(newCount - suffix));
}

void ListBoxView::showIndex() {
    const int index = list_.itemIndex();
    const QSignalBlocker blocker(box());
    if (box()->currentRow() != index) {
        box()->setCurrentRow(index);
    }
    if (index < 0) {
        box()->clearSelection();
    } else if (QListWidgetItem* item = box()->item(index); item != nullptr && !item->isSelected()) {
        item->setSelected(true);
    }
}

void ListBoxView::showBackground() {
    if (!list_.buttonFaceBackground()) {
        box()->setPalette(QPalette()); // resolves nothing of its own: the inherited colours again
        return;
    }
    QPalette palette = box()->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box()->setPalette(palette);
}

void ListBoxView::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Items:
        showItems();
        showIndex();
        break;
    case ui::Change::ItemIndex:
        showIndex();
        break;
    case ui::Change::Focus:
        box()->setFocus();
        break;
    case ui::Change::Background:
        showBackground();
        break;
    default:
        ControlView::apply(change);
        break;
    }
}

ComboBoxView::ComboBoxView(ui::ComboBox& combo, QWidget* parent)
    : ControlView(combo, new QComboBox(parent)), model_(combo) {
    this->combo()->setEditable(false);
    connect(this->combo(), &QComboBox::activated, this, [this](int index) {
        model_.chooseByUser(index);
        showIndex();
    });
}

QComboBox* ComboBoxView::combo() const {
    return static_cast<QComboBox*>(widget());
}

void ComboBoxView::showItems() {
    const QSignalBlocker blocker(combo());
    combo()->clear();
    for (const std::string& item : model_.items()) {
        combo()->addItem(toQString(item));
    }
}

void ComboBoxView::showIndex() {
    const QSignalBlocker blocker(combo());
    combo()->setCurrentIndex(model_.itemIndex());
}

void ComboBoxView::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Items:
        showItems();
        showIndex();
        break;
    case ui::Change::ItemIndex:
        showIndex();
        break;
    case ui::Change::DropDownCount:
        combo()->setMaxVisibleItems(std::max(1, model_.dropDownCount()));
        break;
    default:
        ControlView::apply(change);
        break;
    }
}

} // namespace quendal::qt

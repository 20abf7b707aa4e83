// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_list_views.h"

#include "qt/qt_text.h"
#include "qt/widget_list_box.h"

#include <algorithm>

#include <QComboBox>
#include <QSignalBlocker>

namespace quendal::qt {

// Mirrors the list models into their widgets and takes the user's choices back. A choice goes from
// the widget's signal to the model and then through showIndex, so the widget ends on the index the
// model holds, even if that is not the row the user picked. Changes from the model arrive through
// apply, which updates items and index with the widget's signals blocked. After new items the
// index is shown again, because it refers to the new rows.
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
    const QSignalBlocker blocker(box());
    box()->rows().show(list_.sharedItems(), list_.lastItemsEdit());
}

void ListBoxView::showIndex() {
    const int index = list_.itemIndex();
    const QSignalBlocker blocker(box());
    if (box()->currentRow() != index) {
        box()->setCurrentRow(index);
    }
    // A negative index means no selection. Otherwise the row can be current without being
    // selected, so its selection is checked separately; an invalid model index selects nothing.
    if (index < 0) {
        box()->clearSelection();
    } else if (const QModelIndex item = box()->rows().index(index);
               item.isValid() && !box()->selectionModel()->isSelected(item)) {
        box()->selectionModel()->select(item, QItemSelectionModel::Select);
    }
}

void ListBoxView::showBackground() {
    if (!list_.buttonFaceBackground()) {
        box()->setPalette(QPalette()); // resolves nothing of its own: the inherited colours again
        return;
    }
    // Starting from the box's present palette keeps its other colours; only Base takes the Button
    // colour.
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
    // Qt emits activated only for a choice by the user, even of the item already shown, so
    // setCurrentIndex in showIndex cannot run the model's handler again.
    connect(this->combo(), &QComboBox::activated, this, [this](int index) {
        model_.chooseByUser(index);
        showIndex();
    });
}

QComboBox* ComboBoxView::combo() const {
    return static_cast<QComboBox*>(widget());
}

void ComboBoxView::showItems() {
    // Qt makes the first item added to an empty combo box current by itself. The blocker hides
    // that change, and showIndex must follow to restore the model's index.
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
        // At least one row stays visible: a count of 0 becomes 1, while 8 stays 8.
        combo()->setMaxVisibleItems(std::max(1, model_.dropDownCount()));
        break;
    default:
        ControlView::apply(change);
        break;
    }
}

} // namespace quendal::qt

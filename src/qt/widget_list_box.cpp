// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widget_list_box.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace quendal::qt {

// Turns changes of the current row and left clicks into signals. The selection model's
// currentChanged emits userSelected, and mousePressEvent adds the click that changes no row, using
// two flags to see whether the handler ran during the press. setCurrentRow takes the same
// currentChanged path, so a caller that wants silence must block this widget's signals first.
ListBoxWidget::ListBoxWidget(QWidget* parent) : QListView(parent), rows_(new ListItemsModel(this)) {
    setModel(rows_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (pressing_) {
            selectedDuringPress_ = true;
        }
        emit userSelected(current.row());
    });
}

int ListBoxWidget::currentRow() const {
    return currentIndex().row();
}

void ListBoxWidget::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(rows_->index(row), QItemSelectionModel::ClearAndSelect);
}

void ListBoxWidget::focusInEvent(QFocusEvent* event) {
    const int before = currentRow();
    // Silences this widget but not its selection model, so the view still follows both the row
    // change and its undoing.
    const QSignalBlocker blocker(this);
    QListView::focusInEvent(event);
    if (currentRow() != before) {
        setCurrentRow(before);
    }
}

void ListBoxWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    pressing_ = true;
    selectedDuringPress_ = false;
    QListView::mousePressEvent(event);
    pressing_ = false;
    // The handler above has reported this press already; going on would emit userSelected twice
    // for one click.
    if (selectedDuringPress_) {
        return;
    }
    const QModelIndex item = indexAt(event->position().toPoint());
    if (item.isValid() && item.row() == currentRow()) {
        emit userSelected(currentRow());
    }
}

void ListBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit userDoubleClicked();
    }
}

} // namespace quendal::qt

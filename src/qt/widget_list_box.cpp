// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/widget_list_box.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace quendal::qt {

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (pressing_) {
            selectedDuringPress_ = true;
        }
        emit userSelected(row);
    });
}

void ListBoxWidget::focusInEvent(QFocusEvent* event) {
    const int before = currentRow();
    const QSignalBlocker blocker(this);
    QListWidget::focusInEvent(event);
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
    QListWidget::mousePressEvent(event);
    pressing_ = false;
    if (selectedDuringPress_) {
        return;
    }
    const QListWidgetItem* item = itemAt(event->position().toPoint());
    if (item != nullptr && row(item) == currentRow()) {
        emit userSelected(currentRow());
    }
}

void ListBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit userDoubleClicked();
    }
}

} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/list_items_model.h"

#include "qt/qt_text.h"

#include <utility>

namespace quendal::qt {

int ListItemsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_->size() - hidden_);
}

QVariant ListItemsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) {
        return {};
    }
    auto row = static_cast<std::size_t>(index.row());
    if (row >= hiddenAt_) {
        row += hidden_;
    }
    return toQString((*rows_)[row]);
}

Qt::ItemFlags ListItemsModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

void ListItemsModel::replaceRows(ui::ListBox::SharedItems items) {
    rows_ = std::move(items);
    hiddenAt_ = 0;
    hidden_ = 0;
}

void ListItemsModel::show(ui::ListBox::SharedItems items, const ui::ListBox::ItemsEdit& edit) {
    if (items == rows_) {
        return;
    }
    const std::vector<std::string>& old = *rows_;
    const std::vector<std::string>& now = *items;
    // An entry added or removed by the user: one inserted or removed row.
    if (edit.kind == ui::ListBox::ItemsEdit::Kind::Inserted && old.size() + 1 == now.size()) {
        beginInsertRows({}, edit.index, edit.index);
        replaceRows(std::move(items));
        endInsertRows();
        return;
    }
    if (edit.kind == ui::ListBox::ItemsEdit::Kind::Removed && old.size() == now.size() + 1) {
        beginRemoveRows({}, edit.index, edit.index);
        replaceRows(std::move(items));
        endRemoveRows();
        return;
    }
    // Otherwise only the rows between the common beginning and the common end of the old and the new
    // list are replaced, in one step each way: a list of thousands (a phone book loaded at start-up) is
    // one removal and one insertion for the view, not one per row.
    std::size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix]) {
        ++suffix;
    }
    if (const std::size_t removed = old.size() - suffix - prefix; removed > 0) {
        beginRemoveRows({}, static_cast<int>(prefix), static_cast<int>(prefix + removed - 1));
        hiddenAt_ = prefix;
        hidden_ = removed;
        endRemoveRows();
    }
    if (const std::size_t inserted = now.size() - suffix - prefix; inserted > 0) {
        beginInsertRows({}, static_cast<int>(prefix), static_cast<int>(prefix + inserted - 1));
        replaceRows(std::move(items));
        endInsertRows();
    } else {
        replaceRows(std::move(items)); // the rows shown are these already
    }
}

} // namespace quendal::qt

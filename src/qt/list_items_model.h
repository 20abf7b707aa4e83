// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rows of a list box view: the list's own items, shared with it, each row's text made when the view
// asks for it (the rows it paints), so that a list of 100,000 entries costs no item per row. A change
// of the items reaches the view as one insertion or removal of rows, or one removal and one insertion
// for the rows between the common beginning and the common end of the old and the new items.

#include "ui/controls/list_box.h"

#include <cstddef>

#include <QAbstractListModel>

namespace quendal::qt {

class ListItemsModel final : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows the list's items; edit is the list's last change, which tells what changed.
    void show(ui::ListBox::SharedItems items, const ui::ListBox::ItemsEdit& edit);

  private:
    void replaceRows(ui::ListBox::SharedItems items);

    ui::ListBox::SharedItems rows_ = std::make_shared<const std::vector<std::string>>();
    // While rows are being removed: the rows of rows_ from hiddenAt_ on, hidden_ of them, are gone.
    std::size_t hiddenAt_ = 0;
    std::size_t hidden_ = 0;
};

} // namespace quendal::qt

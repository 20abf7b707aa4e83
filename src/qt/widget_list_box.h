// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A list view that tells apart the user's selecting an item from the program's: userSelected comes
// for every change of the current row by mouse or keyboard, and for a click on the row that is current
// already; userDoubleClicked for a double click anywhere in the list. Changes the program makes with
// the signals blocked emit nothing. Taking the focus selects nothing (Qt's item views would make the
// first row current), and only the left button selects. Its rows are a ListItemsModel's: a row's text is
// made only when it is painted, and all rows are as high as one line.

#include "qt/list_items_model.h"

#include <QListView>

namespace quendal::qt {

class ListBoxWidget final : public QListView {
    Q_OBJECT
  public:
    explicit ListBoxWidget(QWidget* parent = nullptr);

    ListItemsModel& rows() const { return *rows_; }
    // The current row, -1 for none; setting one selects it alone, as a list of single selection does.
    int currentRow() const;
    void setCurrentRow(int row);

  signals:
    void userSelected(int row);
    void userDoubleClicked();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    ListItemsModel* rows_;
    bool pressing_ = false;
    bool selectedDuringPress_ = false;
};

} // namespace quendal::qt

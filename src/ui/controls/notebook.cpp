// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/notebook.h"

namespace quendal::ui {

// Builds one owned page per caption, in the given order, and switches between them by index or
// caption. The caption also serves as the page's control name, so the base gets a copy before the
// member takes the string.
NotebookPage::NotebookPage(Container* notebook, std::string caption)
    : Container(notebook, caption), caption_(std::move(caption)) {}

Notebook::Notebook(Container* parent, std::string name, const std::vector<std::string>& captions)
    : Container(parent, std::move(name)) {
    for (const std::string& caption : captions) {
        pages_.push_back(std::make_unique<NotebookPage>(this, caption));
    }
}

void Notebook::setPageIndex(int index) {
    // With three pages -1 to 2 are taken; 3 leaves the open page as it is.
    if (index < -1 || index >= pageCount()) {
        return;
    }
    assign(pageIndex_, index, Change::PageIndex);
}

std::string Notebook::activePageCaption() const {
    return pageIndex_ >= 0 ? page(pageIndex_).caption() : "";
}

bool Notebook::openPage(std::string_view caption) {
    for (int i = 0; i < pageCount(); ++i) {
        // Of equal captions the first wins.
        if (page(i).caption() == caption) {
            setPageIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace quendal::ui

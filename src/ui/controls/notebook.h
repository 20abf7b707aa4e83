// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/control.h"
#include "ui/controls/control_visitor.h"

#include <memory>
#include <vector>

namespace quendal::ui {

class NotebookPage : public Container {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    NotebookPage(Container* notebook, std::string caption);
    const std::string& caption() const { return caption_; }

  private:
    std::string caption_;
};

// A tabbed notebook with one row of tabs; the open page is chosen by index (-1: none).
class Notebook : public Container {
  public:
    void accept(ControlVisitor& visitor) override { visitor.visit(*this); }
    Notebook(Container* parent, std::string name, const std::vector<std::string>& captions);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    NotebookPage& page(int index) { return *pages_.at(static_cast<std::size_t>(index)); }
    const NotebookPage& page(int index) const { return *pages_.at(static_cast<std::size_t>(index)); }

    int pageIndex() const { return pageIndex_; }
    void setPageIndex(int index);
    // The caption of the open page, empty when none is open.
    std::string activePageCaption() const;
    // Opens the page with this caption; a caption that names no page changes nothing (false).
    bool openPage(std::string_view caption);

  private:
    std::vector<std::unique_ptr<NotebookPage>> pages_;
    int pageIndex_ = 0;
};

} // namespace quendal::ui

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Views of the controls that hold others: panels, group boxes, bevels, notebooks and their pages, and
// plain containers of kinds the renderer has no special widget for.

#include "qt/render_control_view.h"
#include "ui/controls/notebook.h"
#include "ui/controls/panel.h"

class QLabel;
class QGroupBox;
class QTabWidget;

namespace quendal::qt {

// A plain widget that holds the widgets of its children.
class ContainerView final : public ControlView {
  public:
    ContainerView(ui::Container& container, QWidget* parent);
};

// A panel with a lowered bevel, its caption drawn in it as a plain text.
class PanelView final : public ControlView {
  public:
    PanelView(ui::Panel& panel, QWidget* parent);

  protected:
    void apply(ui::Change change) override;

  private:
    QLabel* frame() const;
    ui::Panel& panel_;
};

class GroupBoxView final : public ControlView {
  public:
    GroupBoxView(ui::GroupBox& group, QWidget* parent);

  protected:
    void apply(ui::Change change) override;

  private:
    QGroupBox* box() const;
    ui::GroupBox& group_;
};

class BevelView final : public ControlView {
  public:
    BevelView(ui::Bevel& bevel, QWidget* parent);
};

// A tab widget; its pages are added by their own views. The user's choice of a tab opens that page in
// the model.
class NotebookView final : public ControlView {
  public:
    NotebookView(ui::Notebook& notebook, QWidget* parent);

  protected:
    void apply(ui::Change change) override;

  private:
    QTabWidget* tabs() const;
    ui::Notebook& notebook_;
};

// One page of a tab widget: its tab shows the caption, its visibility and enabled state are the tab's.
class NotebookPageView final : public ControlView {
  public:
    NotebookPageView(ui::NotebookPage& page, QTabWidget* tabs);

  protected:
    void apply(ui::Change change) override;

  private:
    int tabIndex() const;
    ui::NotebookPage& page_;
    QTabWidget* tabs_;
};

} // namespace quendal::qt

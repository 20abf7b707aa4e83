// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_container_views.h"

#include "qt/qt_text.h"
#include "qt/render_fonts.h"
#include "qt/widget_text_label.h"

#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

namespace quendal::qt {

// Shows the model's containers as Qt widgets, each constructor setting the fixed look and apply()
// the parts the base does not cover. A notebook takes two kinds of view: NotebookView owns the
// choice of the open page, while each NotebookPageView adds its own tab, so the tab widget has to
// exist before its pages. Both block the tab widget's signals while they change it, which leaves
// currentChanged to report the user's choice.
ContainerView::ContainerView(ui::Container& container, QWidget* parent)
    : ControlView(container, new QWidget(parent)) {}

PanelView::PanelView(ui::Panel& panel, QWidget* parent)
    : ControlView(panel, new TextLabel(parent)), panel_(panel) {
    frame()->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame()->setLineWidth(1);
    // A caption that looks like markup is shown literally instead of being taken for rich text.
    frame()->setTextFormat(Qt::PlainText);
    frame()->setWordWrap(false);
}

QLabel* PanelView::frame() const {
    return static_cast<QLabel*>(widget());
}

void PanelView::apply(ui::Change change) {
    switch (change) {
    case ui::Change::Text:
        frame()->setText(toQString(panel_.caption()));
        break;
    case ui::Change::Alignment:
        frame()->setAlignment(textAlignment(panel_.alignment()));
        break;
    default:
        ControlView::apply(change);
        break;
    }
}

GroupBoxView::GroupBoxView(ui::GroupBox& group, QWidget* parent)
    : ControlView(group, new QGroupBox(parent)), group_(group) {}

QGroupBox* GroupBoxView::box() const {
    return static_cast<QGroupBox*>(widget());
}

void GroupBoxView::apply(ui::Change change) {
    if (change == ui::Change::Text) {
        box()->setTitle(toQString(group_.caption()));
    } else {
        ControlView::apply(change);
    }
}

BevelView::BevelView(ui::Bevel& bevel, QWidget* parent) : ControlView(bevel, new QFrame(parent)) {
    auto* frame = static_cast<QFrame*>(widget());
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
}

NotebookView::NotebookView(ui::Notebook& notebook, QWidget* parent)
    : ControlView(notebook, new QTabWidget(parent)), notebook_(notebook) {
    // Set on the tab bar alone: a font set on the tab widget would be inherited by the pages and
    // their controls.
    tabs()->tabBar()->setFont(tabFont());
    connect(tabs(), &QTabWidget::currentChanged, this, [this](int index) {
        notebook_.setPageIndex(index);
        // Returns to the model's page if it did not take the chosen one.
        apply(ui::Change::PageIndex);
    });
}

QTabWidget* NotebookView::tabs() const {
    return static_cast<QTabWidget*>(widget());
}

void NotebookView::apply(ui::Change change) {
    if (change != ui::Change::PageIndex) {
        ControlView::apply(change);
        return;
    }
    // No open page (-1) cannot be shown by a tab widget; it keeps the tab it shows.
    const int index = notebook_.pageIndex();
    // Pages are added by their own views, so the model's index may lie beyond the tabs that exist
    // so far.
    if (index >= 0 && index < tabs()->count() && index != tabs()->currentIndex()) {
        const QSignalBlocker blocker(tabs());
        tabs()->setCurrentIndex(index);
    }
}

// The page widget starts without a parent because addTab() gives it one.
NotebookPageView::NotebookPageView(ui::NotebookPage& page, QTabWidget* tabs)
    : ControlView(page, new QWidget), page_(page), tabs_(tabs) {
    // The first tab added becomes the current one; unblocked, that would open page 0 in the model.
    const QSignalBlocker blocker(tabs_);
    tabs_->addTab(widget(), toQString(page_.caption()));
}

// Looked up on each call, since a tab's position can shift when others are inserted or removed.
int NotebookPageView::tabIndex() const {
    return tabs_->indexOf(widget());
}

void NotebookPageView::apply(ui::Change change) {
    // Hiding or disabling the current tab makes Qt move to another one. With the signal blocked,
    // that move does not change the model's page index.
    const QSignalBlocker blocker(tabs_);
    switch (change) {
    case ui::Change::Text:
        tabs_->setTabText(tabIndex(), toQString(page_.caption()));
        break;
    case ui::Change::Enabled:
        tabs_->setTabEnabled(tabIndex(), page_.enabled());
        break;
    case ui::Change::Visible:
        tabs_->setTabVisible(tabIndex(), page_.visible());
        break;
    case ui::Change::Hint:
        tabs_->setTabToolTip(tabIndex(), toQString(page_.hint()));
        break;
    default:
        // The tab widget places its pages itself.
        break;
    }
}

} // namespace quendal::qt

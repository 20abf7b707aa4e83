// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_view_factory.h"

#include "qt/render_button_views.h"
#include "qt/render_container_views.h"
#include "qt/render_indicator_views.h"
#include "qt/render_list_views.h"
#include "qt/render_menu_views.h"
#include "qt/render_text_views.h"
#include "qt/render_timer_view.h"
#include "ui/controls/application.h"
#include "ui/controls/control_visitor.h"

#include <QMenu>
#include <QTabWidget>

namespace quendal::qt {
namespace {

// The view of each kind of control inside a form. A form and the application have views of their own,
// made by the renderer and not as anybody's child, so they get none here.
class ViewMaker final : public ui::ControlVisitor {
  public:
    explicit ViewMaker(ControlView& parent) : parent_(parent), host_(parent.childHost()) {}

    std::unique_ptr<ControlView> take() { return std::move(made_); }

    void visit(ui::Application& /*application*/) override {}
    void visit(ui::Form& /*form*/) override {}
    void visit(ui::Bevel& bevel) override { make<BevelView>(bevel); }
    void visit(ui::Button& button) override { make<ButtonView>(button); }
    void visit(ui::CheckBox& checkBox) override { make<CheckBoxView>(checkBox); }
    void visit(ui::ComboBox& comboBox) override { make<ComboBoxView>(comboBox); }
    void visit(ui::Edit& edit) override { make<EditView>(edit); }
    void visit(ui::Gauge& gauge) override { make<GaugeView>(gauge); }
    void visit(ui::GroupBox& groupBox) override { make<GroupBoxView>(groupBox); }
    void visit(ui::Label& label) override { make<LabelView>(label); }
    void visit(ui::Lamp& lamp) override { make<LampView>(lamp); }
    void visit(ui::ListBox& listBox) override { make<ListBoxView>(listBox); }
    void visit(ui::Notebook& notebook) override { make<NotebookView>(notebook); }
    void visit(ui::Panel& panel) override { make<PanelView>(panel); }
    void visit(ui::PopupMenu& menu) override { make<PopupMenuView>(menu); }
    void visit(ui::RadioGroup& group) override { make<RadioGroupView>(group); }
    void visit(ui::Timer& timer) override { make<TimerView>(timer); }

    // A menu entry lives in its menu's widget; outside a menu it has nothing to show.
    void visit(ui::MenuItem& item) override {
        if (auto* menu = qobject_cast<QMenu*>(parent_.widget())) {
            made_ = std::make_unique<MenuItemView>(item, menu);
        }
    }

    // A notebook's page is one of its tabs; a page outside a notebook shows as a plain container.
    void visit(ui::NotebookPage& page) override {
        if (auto* tabs = qobject_cast<QTabWidget*>(parent_.widget())) {
            made_ = std::make_unique<NotebookPageView>(page, tabs);
        } else {
            made_ = std::make_unique<ContainerView>(page, host_);
        }
    }

  private:
    template <typename View, typename Model> void make(Model& model) {
        made_ = std::make_unique<View>(model, host_);
    }

    ControlView& parent_;
    QWidget* host_;
    std::unique_ptr<ControlView> made_;
};

} // namespace

std::unique_ptr<ControlView> makeView(ui::Control& control, ControlView& parent) {
    ViewMaker maker(parent);
    control.accept(maker);
    return maker.take();
}

} // namespace quendal::qt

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

#include <QMenu>
#include <QTabWidget>

namespace quendal::qt {
namespace {

template <typename Model, typename View>
std::unique_ptr<ControlView> tryMake(ui::Control& control, QWidget* host) {
    if (auto* model = dynamic_cast<Model*>(&control)) {
        return std::make_unique<View>(*model, host);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<ControlView> makeView(ui::Control& control, ControlView& parent) {
    QWidget* host = parent.childHost();
    if (auto* item = dynamic_cast<ui::MenuItem*>(&control)) {
        auto* menu = qobject_cast<QMenu*>(parent.widget());
        return menu != nullptr ? std::make_unique<MenuItemView>(*item, menu) : nullptr;
    }
    if (auto* page = dynamic_cast<ui::NotebookPage*>(&control)) {
        if (auto* tabs = qobject_cast<QTabWidget*>(parent.widget())) {
            return std::make_unique<NotebookPageView>(*page, tabs);
        }
        return std::make_unique<ContainerView>(*page, host);
    }
    if (auto* timer = dynamic_cast<ui::Timer*>(&control)) {
        return std::make_unique<TimerView>(*timer, host);
    }
    using Maker = std::unique_ptr<ControlView> (*)(ui::Control&, QWidget*);
    static constexpr Maker kMakers[] = {
        &tryMake<ui::Label, LabelView>,         &tryMake<ui::Button, ButtonView>,
        &tryMake<ui::CheckBox, CheckBoxView>,   &tryMake<ui::RadioGroup, RadioGroupView>,
        &tryMake<ui::ListBox, ListBoxView>,     &tryMake<ui::ComboBox, ComboBoxView>,
        &tryMake<ui::Edit, EditView>,           &tryMake<ui::Gauge, GaugeView>,
        &tryMake<ui::Lamp, LampView>,           &tryMake<ui::Panel, PanelView>,
        &tryMake<ui::GroupBox, GroupBoxView>,   &tryMake<ui::Bevel, BevelView>,
        &tryMake<ui::Notebook, NotebookView>,   &tryMake<ui::PopupMenu, PopupMenuView>,
        &tryMake<ui::Container, ContainerView>,
    };
    for (const Maker make : kMakers) {
        if (auto view = make(control, host)) {
            return view;
        }
    }
    return nullptr;
}

} // namespace quendal::qt

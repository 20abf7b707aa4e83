// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/form_renderer.h"

#include "qt/render_application_view.h"
#include "qt/render_form_view.h"
#include "qt/render_menu_views.h"
#include "qt/render_view_factory.h"

#include <QGuiApplication>

namespace quendal::qt {
namespace {

// Labels sized to their text were sized with the model's stand-in metrics before; now they are measured
// as Qt draws them.
void refitLabels(ui::Container& container) {
    for (ui::Control* child : container.children()) {
        if (auto* label = dynamic_cast<ui::Label*>(child); label != nullptr && label->autoSize()) {
            label->setAutoSize(true);
        }
        if (auto* inner = dynamic_cast<ui::Container*>(child)) {
            refitLabels(*inner);
        }
    }
}

} // namespace

FormRenderer::FormRenderer(ui::Application& application)
    : application_(application), applicationView_(std::make_unique<ApplicationView>(application)) {
    // The model decides when the program ends (Application::terminate), not the last visible window:
    // the cost window may be hidden while the settings dialog closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

FormRenderer::~FormRenderer() {
    applicationView_.reset();
    for (const auto& view : views_) {
        view->detach();
    }
    for (ui::Form* form : forms_) {
        if (form->textMetrics() == &textMetrics_) {
            form->setTextMetrics(nullptr);
        }
    }
    // The views of the controls go first, each form's view (and with it its window) after them.
    while (!views_.empty()) {
        views_.pop_back();
    }
}

ControlView* FormRenderer::adopt(std::unique_ptr<ControlView> view) {
    ControlView* raw = view.get();
    viewOf_[&raw->control()] = raw;
    views_.push_back(std::move(view));
    return raw;
}

QWidget* FormRenderer::render(ui::Form& form) {
    if (const auto found = viewOf_.find(&form); found != viewOf_.end()) {
        return found->second->widget();
    }
    forms_.push_back(&form);
    form.setTextMetrics(&textMetrics_);
    refitLabels(form);

    const std::size_t first = views_.size();
    auto* formView = static_cast<FormView*>(adopt(std::make_unique<FormView>(form)));
    build(form, *formView);
    for (std::size_t i = first; i < views_.size(); ++i) {
        if (auto* menu = dynamic_cast<PopupMenuView*>(views_[i].get())) {
            formView->setPopupMenu(menu);
            break;
        }
    }
    formView->watch(formView->window());
    formView->attach();
    return formView->window();
}

void FormRenderer::build(ui::Container& container, ControlView& parent) {
    for (ui::Control* child : container.children()) {
        std::unique_ptr<ControlView> made = makeView(*child, parent);
        if (made == nullptr) {
            continue;
        }
        ControlView* view = adopt(std::move(made));
        if (auto* inner = dynamic_cast<ui::Container*>(child)) {
            build(*inner, *view);
        }
        // A container takes up its state once its children exist (a notebook needs its pages).
        view->attach();
    }
}

QWidget* FormRenderer::widgetFor(const ui::Control& control) const {
    const auto found = viewOf_.find(&control);
    return found != viewOf_.end() ? found->second->widget() : nullptr;
}

QObject* FormRenderer::objectFor(const ui::Control& control) const {
    const auto found = viewOf_.find(&control);
    return found != viewOf_.end() ? found->second->object() : nullptr;
}

} // namespace quendal::qt

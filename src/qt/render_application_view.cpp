// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_application_view.h"

#include "qt/application_loop.h"

#include <QToolTip>

namespace quendal::qt {

ApplicationView::ApplicationView(ui::Application& application)
    : application_(application), defaultToolTipPalette_(QToolTip::palette()) {
    application_.setObserver(this);
    applyHintColor();
}

ApplicationView::~ApplicationView() {
    if (application_.observer() == this) {
        application_.setObserver(nullptr);
    }
}

void ApplicationView::applyHintColor() {
    const std::uint32_t rgb = application_.hintColor();
    if (rgb == 0) {
        QToolTip::setPalette(defaultToolTipPalette_);
        return;
    }
    QPalette palette = defaultToolTipPalette_;
    palette.setColor(QPalette::All, QPalette::ToolTipBase, QColor::fromRgb(static_cast<QRgb>(rgb)));
    QToolTip::setPalette(palette);
}

void ApplicationView::controlChanged(ui::Control& /*control*/, ui::Change change) {
    switch (change) {
    case ui::Change::Text:
        // The title is the program's own name; Qt's application name stays the executable's, which
        // the single-instance lock relies on, and no display name is set, so that every window's
        // caption stands exactly as the program sets it.
        break;
    case ui::Change::Hint:
        applyHintColor();
        break;
    case ui::Change::Running:
        leaveEventLoopAtEnd(application_);
        break;
    default:
        break;
    }
}

} // namespace quendal::qt

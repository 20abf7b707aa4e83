// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_screen_centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace quendal::qt {

// Adds the area's own origin to half the space left over: with an area at x 100, 1000 wide, and an
// outer width of 400, the window moves to x 400.
void moveToScreenCentre(QWidget& window, const QSize& outerSize) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    window.move(area.x() + (area.width() - outerSize.width()) / 2,
                area.y() + (area.height() - outerSize.height()) / 2);
}

} // namespace quendal::qt

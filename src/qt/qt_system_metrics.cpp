// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/qt_system_metrics.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

namespace quendal::qt {

platform::SystemMetrics systemMetrics() {
    platform::SystemMetrics metrics;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return metrics;
    }
    if (const QStyle* style = QApplication::style()) {
        // The caption bar and the frame of a window the style decorates itself.
        metrics.captionHeight = style->pixelMetric(QStyle::PM_TitleBarHeight);
        metrics.dialogFrame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    }
    metrics.infoBackground =
        QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase).rgb() & 0xFFFFFFU;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        metrics.screenWidth = available.width();
        metrics.screenHeight = available.height();
    }
    return metrics;
}

} // namespace quendal::qt

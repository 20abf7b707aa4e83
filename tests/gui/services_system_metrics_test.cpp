// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop metrics the windows are laid out with.

#include "qt/qt_system_metrics.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QToolTip>

namespace quendal::qt {
namespace {

TEST(ServicesSystemMetrics, TooltipColourAsRgb) {
    const QPalette original = QToolTip::palette();
    QPalette palette = original;
    palette.setColor(QPalette::ToolTipBase, QColor(0x12, 0x34, 0x56));
    QToolTip::setPalette(palette);
    const std::uint32_t colour = systemMetrics().infoBackground;
    // The tooltip palette belongs to the whole application, so it is put back before the check,
    // whatever the result.
    QToolTip::setPalette(original);

    // Red is in the high byte: 0x12 << 16 | 0x34 << 8 | 0x56 is 0x123456; the reverse order would
    // give 0x563412.
    EXPECT_EQ(colour, 0x123456U);
}

TEST(ServicesSystemMetrics, PrimaryScreenAndStyle) {
    const platform::SystemMetrics metrics = systemMetrics();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(metrics.screenWidth, available.width());
    EXPECT_EQ(metrics.screenHeight, available.height());
    EXPECT_GT(metrics.captionHeight, 0);
    // The frame depends on the style, so only a plausible range from 0 to 9 is checked.
    EXPECT_GE(metrics.dialogFrame, 0);
    EXPECT_LT(metrics.dialogFrame, 10);
}

} // namespace
} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon is the picture the installation puts into the icon theme, in each of its sizes.

#include "qt/app_icon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

namespace quendal::qt {
namespace {

TEST(ServicesAppIcon, IsTheIconThemesPictureInEverySize) {
    const QIcon icon = applicationIcon();
    const QDir theme(QStringLiteral(QUENDAL_ICON_DIR));
    const QStringList sizes = theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(sizes.size(), 8) << "16, 22, 24, 32, 48, 64, 128 and 256 pixels";
    EXPECT_EQ(icon.availableSizes().size(), sizes.size());
    for (const QString& size : sizes) {
        const QImage installed(theme.filePath(size + QStringLiteral("/apps/quendal.png")));
        ASSERT_FALSE(installed.isNull()) << size.toStdString();
        const QImage shown = icon.pixmap(installed.size()).toImage();
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  installed.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << size.toStdString();
    }
}

} // namespace
} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/app_icon.h"

#include <QDir>
#include <QString>

namespace quendal::qt {

QIcon applicationIcon() {
    QIcon icon;
    // One directory per size, named as in the icon theme ("16x16", "48x48", ...).
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString& size : sizes.entryList(QDir::Dirs)) {
        icon.addFile(sizes.filePath(size + QStringLiteral("/apps/quendal.png")));
    }
    return icon;
}

} // namespace quendal::qt

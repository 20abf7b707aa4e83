// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/render_style.h"

#include <QApplication>

namespace quendal::qt {

void useWindowStyle() {
    QApplication::setStyle(QStringLiteral("Fusion"));
}

} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Conversions between the program's UTF-8 texts and Qt's strings.

#include <string>
#include <string_view>

#include <QString>

namespace quendal::qt {

QString toQString(std::string_view text);
std::string toStdString(const QString& text);

} // namespace quendal::qt

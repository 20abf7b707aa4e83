// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;
class QTranslator;

namespace quendal::qt {

// Qt's own texts (the context menu of every edit field, the texts of Qt's standard dialogs) in German: Qt's
// translation qtbase_de from QLibraryInfo::path(QLibraryInfo::TranslationsPath), which Debian installs with
// qt6-translations-l10n. Gives the installed translator, owned by the application, or null when the
// translation is not there; Qt's texts then stay English.
QTranslator* installGermanQtTexts(QCoreApplication& application);

} // namespace quendal::qt

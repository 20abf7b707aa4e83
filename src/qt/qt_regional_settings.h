// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/regional_settings.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

namespace quendal::qt {

// The date order, the separator and the width of each field (leading zeros of day and month, two or four
// digits of the year) from the locale's short date format; the time separator, the leading
// zero of the hours, the 12-hour clock and its markers from its long time format. A locale whose language
// is C gives the German conventions.
platform::RegionalSettings regionalSettingsFrom(const QLocale& locale);

// The system's conventions: QLocale::system(), whose formats follow LC_TIME. Whether they are those of
// the C locale is told by the locale that governs times (LC_ALL, LC_TIME, LANG), not by the language of
// QLocale::system(), which follows LC_MESSAGES.
platform::RegionalSettings systemRegionalSettings();

// The name of the locale that governs times: the first of LC_ALL, LC_TIME and LANG that is set and not
// empty; "C" when none is.
QString timeLocaleName(const QByteArray& lcAll, const QByteArray& lcTime, const QByteArray& lang);

} // namespace quendal::qt

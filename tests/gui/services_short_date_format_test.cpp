// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The width of the short date format's fields, taken from Qt's locales, and the dates written with them.

#include "qt/qt_regional_settings.h"
#include "store/date_text.h"

#include <gtest/gtest.h>

namespace quendal::qt {
namespace {

TEST(ServicesShortDateFormat, WritesTodayAsTheLocaleWritesItsShortDates) {
    struct Case {
        const char* locale;
        const char* expected; // 9 December 1996
    };
    const Case cases[] = {
        {"de_DE", "09.12.96"},   // dd.MM.yy
        {"en_US", "12/9/96"},    // M/d/yy
        {"en_GB", "09/12/1996"}, // dd/MM/yyyy
        {"fi_FI", "9.12.1996"},  // d.M.yyyy
        {"sv_SE", "1996-12-09"}, // yyyy-MM-dd
        {"ko_KR", "96.12.9"},    // yy. M. d.: the blanks and the final point of the format are left out
    };
    for (const Case& c : cases) {
        const platform::RegionalSettings regional =
            regionalSettingsFrom(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(store::formatShortDate(encodeDate(1996, 12, 9), regional), c.expected) << c.locale;
    }
}

TEST(ServicesShortDateFormat, TheCLocaleWritesGermanShortDates) {
    EXPECT_EQ(store::formatShortDate(encodeDate(1996, 12, 9), regionalSettingsFrom(QLocale::c())),
              "09.12.96");
}

} // namespace
} // namespace quendal::qt

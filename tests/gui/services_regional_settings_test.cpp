// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The regional conventions taken from Qt's locales.

#include "qt/qt_regional_settings.h"

#include <gtest/gtest.h>

namespace quendal::qt {
namespace {

using platform::RegionalSettings;
using Order = RegionalSettings::DateOrder;

void expectSettings(const RegionalSettings& actual, const RegionalSettings& expected) {
    EXPECT_EQ(actual.dateOrder, expected.dateOrder);
    EXPECT_EQ(actual.dateSeparator, expected.dateSeparator);
    EXPECT_EQ(actual.timeSeparator, expected.timeSeparator);
    EXPECT_EQ(actual.hourLeadingZero, expected.hourLeadingZero);
    EXPECT_EQ(actual.twelveHourClock, expected.twelveHourClock);
    EXPECT_EQ(actual.amMarker, expected.amMarker);
    EXPECT_EQ(actual.pmMarker, expected.pmMarker);
}

TEST(ServicesRegionalSettings, FromTheLocalesFormats) {
    struct Case {
        const char* locale;
        RegionalSettings expected;
    };
    const Case cases[] = {
        // dd.MM.yy, HH:mm:ss t
        {"de_DE", RegionalSettings::german()},
        // M/d/yy, h:mm:ss AP t
        {"en_US", {Order::MonthDayYear, '/', ':', false, true, "AM", "PM"}},
        // dd/MM/yyyy, HH:mm:ss t: the markers only where the format has them
        {"en_GB", {Order::DayMonthYear, '/', ':', true, false, "", ""}},
        // d.M.yyyy, H.mm.ss t
        {"fi_FI", {Order::DayMonthYear, '.', '.', false, false, "", ""}},
        // yyyy. MM. dd.
        {"hu_HU", {Order::YearMonthDay, '.', ':', false, false, "", ""}},
        // yyyy-MM-dd, HH 'h' mm 'min' ss 's' t: a quoted word is no separator
        {"fr_CA", {Order::YearMonthDay, '-', ':', true, false, "", ""}},
        // d.MM.yy 'г'., H:mm:ss 'ч'. t
        {"bg_BG", {Order::DayMonthYear, '.', ':', false, false, "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        expectSettings(regionalSettingsFrom(QLocale(QString::fromLatin1(c.locale))), c.expected);
    }
}

TEST(ServicesRegionalSettings, TheCLocaleGivesTheGermanConventions) {
    expectSettings(regionalSettingsFrom(QLocale::c()), RegionalSettings::german());
}

TEST(ServicesRegionalSettings, TimesFollowLcAllThenLcTimeThenLang) {
    EXPECT_EQ(timeLocaleName("en_US.UTF-8", "de_DE.UTF-8", "fr_FR"), "en_US.UTF-8");
    EXPECT_EQ(timeLocaleName("", "de_DE.UTF-8", "fr_FR"), "de_DE.UTF-8");
    EXPECT_EQ(timeLocaleName("", "", "fr_FR"), "fr_FR");
    EXPECT_EQ(timeLocaleName("", "", ""), "C");
}

} // namespace
} // namespace quendal::qt

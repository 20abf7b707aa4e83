// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The renderer's small translations: key codes, edit masks and the fonts.

#include "qt/render_edit_mask.h"
#include "qt/render_fonts.h"
#include "qt/render_key_codes.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

namespace quendal::qt {
namespace {

TEST(RendererKeyCodes, MapsQtKeysToVirtualKeys) {
    const struct {
        int qtKey;
        int code;
    } cases[] = {
        {Qt::Key_F1, 112},    {Qt::Key_F5, 116},       {Qt::Key_F12, 123},   {Qt::Key_A, 65},
        {Qt::Key_Z, 90},      {Qt::Key_0, 48},         {Qt::Key_9, 57},      {Qt::Key_Escape, 27},
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},     {Qt::Key_Space, 32},  {Qt::Key_Down, 40},
        {Qt::Key_F13, 0},     {Qt::Key_Adiaeresis, 0}, {Qt::Key_unknown, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(virtualKeyCode(c.qtKey), c.code) << "Qt key 0x" << std::hex << c.qtKey;
    }
}

TEST(RendererEditMask, TranslatesModelMasks) {
    const struct {
        const char* model;
        const char* qt;
    } cases[] = {
        {"", ""},
        {"00;1; ", "00; "},
        {"99;0;_", "00;_"},
        {"00", "00;_"},
        {"00:00;1;_", "00:00;_"},
        {"LL-0;1; ", "aa-0; "},
        {"\\A0;1; ", "\\A0; "},
        {"!>L<>l;1;*", ">a!a;*"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(inputMaskFor(c.model).toStdString(), c.qt) << "mask \"" << c.model << '"';
    }
}

// A number set into a field of digits shows in all its digits; anything else stands as it is.
TEST(RendererEditMask, NumberInAFieldOfDigitsShowsWithLeadingZeros) {
    const struct {
        const char* mask;
        const char* text;
        const char* shown;
    } cases[] = {
        {"00;1; ", "7", "07"}, {"00;1; ", "0", "00"},  {"00;1; ", "11", "11"},  {"00;1; ", "", ""},
        {"00;1; ", "x", "x"},  {"00;1; ", "-1", "-1"}, {"000", "42", "042"},    {"", "7", "7"},
        {"99;1; ", "7", "7"},  {"LL;1; ", "7", "7"},   {"00:00;1;_", "7", "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(maskedText(c.mask, QString::fromUtf8(c.text)).toStdString(), c.shown)
            << "mask \"" << c.mask << "\", text \"" << c.text << '"';
    }
}

// The two-digit mask takes one digit as well as two, and no third and no letter.
TEST(RendererEditMask, TwoDigitFieldTakesOneOrTwoDigits) {
    QLineEdit edit;
    edit.setInputMask(inputMaskFor("00;1; "));
    QTest::keyClicks(&edit, "7");
    EXPECT_EQ(edit.text(), "7");
    edit.clear();
    QTest::keyClicks(&edit, "1x23");
    EXPECT_EQ(edit.text(), "12");
    edit.setText("5");
    EXPECT_EQ(edit.text(), "5");
    EXPECT_EQ(edit.displayText(), "5 ");
}

// The system font of the windows' geometry has lines of 13 pixels (its letters about 11), the tab
// captions lines of 11 pixels: the renderer draws in DejaVu Sans at the sizes whose lines are that high,
// not at an em of 13 and 11 pixels, which draws every text a fifth larger.
TEST(RendererFonts, TheWindowsDrawInDejaVuSansWithLinesOf13AndTabsOf11Pixels) {
    EXPECT_EQ(QFontInfo(controlFont(ui::Font{})).family(), "DejaVu Sans");
    EXPECT_EQ(QFontMetrics(controlFont(ui::Font{})).height(), 13);
    EXPECT_LE(QFontMetrics(controlFont(ui::Font{.lineHeight = 13, .bold = true})).height(), 13);
    EXPECT_TRUE(controlFont(ui::Font{.lineHeight = 13, .bold = true}).bold());
    EXPECT_EQ(QFontMetrics(tabFont()).height(), 11);
}

// Where the family is missing, fontconfig's sans serif stands in, sized to the same line height.
TEST(RendererFonts, AMissingFamilyGivesItsStandInAtTheLineHeight) {
    const QFont font = fontWithLineHeight("Keine solche Schrift", 13, false);
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
    EXPECT_LE(QFontMetrics(font).height(), 13);
    EXPECT_GE(QFontMetrics(font).height(), 11);
}

} // namespace
} // namespace quendal::qt

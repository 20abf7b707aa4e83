// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts are German, as every other text of the program: here the context menu that Qt gives
// every edit field. Also run under Xvfb on the xcb platform, as on a desktop.

#include "qt/qt_translations.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTranslator>

namespace quendal::qt {
namespace {

TEST(ServicesQtTranslation, ContextMenuOfAnEditFieldIsGerman) {
    QTranslator* translator = installGermanQtTexts(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr) << "qtbase_de of qt6-translations-l10n is not installed";

    QLineEdit edit(QStringLiteral("Müller"));
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    // What the window system's right click turns into.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&edit, &rightClick);
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 5000));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts.append(action->text());
        }
    }
    menu->close();
    QCoreApplication::removeTranslator(translator);
    delete translator;

    const std::string seen = texts.join(QLatin1Char('|')).toStdString();
    ASSERT_FALSE(texts.isEmpty());
    // The entry, then a tab and its shortcut ("Strg+Z": Qt's key names are translated too).
    EXPECT_EQ(texts.first(), QStringLiteral("&Rückgängig\tStrg+Z")) << seen;
    EXPECT_EQ(texts.last().section(QLatin1Char('\t'), 0, 0), QStringLiteral("Alles auswählen")) << seen;
    EXPECT_EQ(seen.find("Undo"), std::string::npos) << seen;
}

} // namespace
} // namespace quendal::qt

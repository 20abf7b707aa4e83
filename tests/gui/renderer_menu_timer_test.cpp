// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The popup menu's entries, the timer and the application.

#include "qt/form_renderer.h"
#include "ui/controls/application.h"
#include "ui/controls/form.h"
#include "ui/controls/popup_menu.h"
#include "ui/controls/timer.h"

#include <gtest/gtest.h>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace quendal::qt {
namespace {

// The model is built before the render, and changes after it reach Qt through the model's setters
// alone. The form is rendered once.
TEST(RendererMenu, EntriesMirrorCaptionSeparatorAndEnabledAndRunTheirHandler) {
    ui::Application application;
    ui::Form form{application, "F", 100, 100};
    ui::PopupMenu menu{&form, "PopupMenu"};
    ui::MenuItem start{&menu, "mStartStop", "S&tarten"};
    ui::MenuItem separator{&menu, "mpopLeer2", "", true};
    ui::MenuItem quit{&menu, "mQuit", "&Schließen"};
    start.setEnabled(false);
    int quits = 0;
    quit.onClick = [&] {
        ++quits;
    };
    FormRenderer renderer(application);
    renderer.render(form);
    auto* qmenu = qobject_cast<QMenu*>(renderer.widgetFor(menu));
    ASSERT_NE(qmenu, nullptr);
    const QList<QAction*> actions = qmenu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "S&tarten");
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), "&Schließen");
    // An entry's Qt object is a QAction, which is a QObject but no QWidget. So objectFor finds it
    // while widgetFor gives null.
    EXPECT_EQ(renderer.objectFor(quit), actions[2]);
    EXPECT_EQ(renderer.widgetFor(quit), nullptr);

    // The action pointers were taken before these changes, so the setters have to update the
    // existing QAction objects. Rebuilding the menu would leave the list dangling.
    start.setCaption("S&toppen");
    start.setEnabled(true);
    EXPECT_EQ(actions[0]->text(), "S&toppen");
    EXPECT_TRUE(actions[0]->isEnabled());
    actions[2]->trigger();
    EXPECT_EQ(quits, 1);
}

TEST(RendererTimer, QTimerFollowsTheModelAndItsTimeoutFiresTheModel) {
    ui::Application application;
    ui::Form form{application, "F", 100, 100};
    ui::Timer timer{&form, "Timer", 1000, true};
    int ticks = 0;
    timer.onTimer = [&] {
        ++ticks;
    };
    FormRenderer renderer(application);
    QWidget* window = renderer.render(form);
    // The lookup by name works only if the QTimer carries the model's name and is a descendant of
    // the window.
    auto* qtimer = window->findChild<QTimer*>("Timer");
    ASSERT_NE(qtimer, nullptr);
    EXPECT_EQ(renderer.objectFor(timer), qtimer);
    EXPECT_TRUE(qtimer->isActive());
    EXPECT_EQ(qtimer->interval(), 1000);

    timer.stop();
    EXPECT_FALSE(qtimer->isActive());
    // A new interval on a stopped timer is stored but must not start it: 200 is taken over and the
    // timer stays inactive.
    timer.setInterval(200);
    EXPECT_EQ(qtimer->interval(), 200);
    EXPECT_FALSE(qtimer->isActive());

    // One millisecond keeps the wait short. The tick needs a running event loop, which qWaitFor
    // provides until the condition holds or its time runs out.
    timer.setInterval(1);
    timer.start();
    EXPECT_TRUE(qtimer->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }));
    timer.stop();
    // Counted after the stop, so a timeout still delivered by processEvents would show as a
    // difference.
    const int stopped = ticks;
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, stopped);
}

TEST(RendererTimer, IntervalChangeWhileRunningStartsAFullInterval) {
    ui::Application application;
    ui::Form form{application, "F", 100, 100};
    ui::Timer timer{&form, "Timer", 1000, true};
    FormRenderer renderer(application);
    renderer.render(form);
    auto* qtimer = qobject_cast<QTimer*>(renderer.objectFor(timer));
    ASSERT_NE(qtimer, nullptr);
    // The new interval counts from the change. Had the old deadline been kept, at most 1000 ms
    // would remain; the bound of 59000 leaves a second for a slow machine.
    timer.setInterval(60000);
    EXPECT_TRUE(qtimer->isActive());
    EXPECT_GT(qtimer->remainingTime(), 59000);
}

TEST(RendererApplication, TitleLeavesCaptionsAloneHintColourAndEnd) {
    ui::Application application;
    // The tooltip palette is shared by the whole process, so its colour is kept here to compare
    // with after the reset.
    const QPalette before = QToolTip::palette();
    {
        // The block bounds the renderer's life: once it is destroyed, the application must have no
        // observer left.
        FormRenderer renderer(application);
        EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
        const QString name = QCoreApplication::applicationName();
        application.setTitle("Quendal");
        EXPECT_EQ(QCoreApplication::applicationName(), name);       // the single-instance lock relies on it
        EXPECT_EQ(QGuiApplication::applicationDisplayName(), name); // no suffix on the captions
        // The number is read as red, green, blue: 0xFFFFE1 gives FF, FF and E1. Zero below does
        // not mean black but brings back the earlier colour.
        application.setHintColor(0xFFFFE1);
        EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0xFF, 0xFF, 0xE1));
        application.setHintColor(0);
        EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), before.color(QPalette::ToolTipBase));

        // The end of the application leaves the event loop with status 0. (The application's own loop:
        // it alone is left clean for the event loops of later tests.)
        QTimer end;
        end.setSingleShot(true);
        QObject::connect(&end, &QTimer::timeout, [&] { application.terminate(); });
        // A timer of zero fires only once exec() is running, so terminate() is called from inside
        // the loop.
        end.start(0);
        QTimer fallback; // only if the end never comes
        fallback.setSingleShot(true);
        // Status 1 makes the expectation below fail instead of letting the test hang.
        QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        fallback.start(5000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
    }
    EXPECT_EQ(application.observer(), nullptr);

    // Ended outside an event loop, nothing is left to exit.
    ui::Application other;
    FormRenderer renderer(other);
    // No loop runs yet. An exit request kept for later could end the next loop early with another
    // status, so the 7 shows that this loop ran until its own timer.
    other.terminate();
    QEventLoop loop;
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, [&] { loop.exit(7); });
    later.start(0);
    EXPECT_EQ(loop.exec(), 7);
}

} // namespace
} // namespace quendal::qt

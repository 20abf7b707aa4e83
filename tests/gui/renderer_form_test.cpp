// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window of a form: caption, size, position, showing and hiding, closing, window state, stay-on-top,
// key releases, the popup menu and the measuring of labels sized to their text.

#include "qt/form_renderer.h"
#include "qt/render_fonts.h"
#include "ui/controls/application.h"
#include "ui/controls/button.h"
#include "ui/controls/form.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/popup_menu.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace quendal::qt {
namespace {

// Every height a window is given, and how often the window system unmaps it while it is shown.
class ResizeRecorder : public QObject {
  public:
    explicit ResizeRecorder(QWidget& window) {
        window.installEventFilter(this);
        connect(window.windowHandle(), &QWindow::visibleChanged, this,
                [this](bool visible) { unmaps += visible ? 0 : 1; });
    }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            heights.push_back(static_cast<QResizeEvent*>(event)->size().height());
        }
        return false;
    }
    std::vector<int> heights;
    int unmaps = 0;
};

class RendererFormTest : public ::testing::Test {
  public:
    RendererFormTest() {
        form.setCaption("Testfenster");
        form.setLeft(40);
        form.setTop(30);
        panel.setBounds(0, 0, 120, 18);
        label.setBounds(2, 1, 60, 16);
        label.setText("Gesamt:");
        button.setBounds(0, 20, 120, 25);
        button.setCaption("S&tarten");
        form.onKeyUp = [this](int key) {
            keys.push_back(key);
        };
    }
    ~RendererFormTest() override {
        if (menuWidget() != nullptr) {
            menuWidget()->hide();
        }
    }

  protected:
    QWidget* render() {
        renderer = std::make_unique<FormRenderer>(application);
        return renderer->render(form);
    }
    QMenu* menuWidget() const { return renderer ? qobject_cast<QMenu*>(renderer->widgetFor(menu)) : nullptr; }
    void rightClick(QWidget* widget) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), widget->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(widget, &event);
    }

    ui::Application application;
    ui::Form form{application, "TestForm", 120, 80};
    ui::Panel panel{&form, "Panel1"};
    ui::Label label{&panel, "Label1"};
    ui::Button button{&form, "Button1"};
    ui::PopupMenu menu{&form, "PopupMenu"};
    ui::MenuItem item{&menu, "mItem", "&Eintrag"};
    std::vector<int> keys;
    std::unique_ptr<FormRenderer> renderer; // last: destroyed before the controls
};

TEST_F(RendererFormTest, WindowTakesCaptionClientSizeAndPositionAndStaysHidden) {
    QWidget* window = render();
    EXPECT_TRUE(window->isWindow());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Testfenster");
    EXPECT_EQ(window->minimumSize(), QSize(120, 80));
    EXPECT_EQ(window->maximumSize(), QSize(120, 80));
    EXPECT_EQ(window->pos(), QPoint(40, 30));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(renderer->widgetFor(label)->parentWidget(), renderer->widgetFor(panel));
    EXPECT_EQ(renderer->widgetFor(label)->geometry(), QRect(2, 1, 60, 16));

    form.setCaption("COM 2: OFFLINE");
    form.setClientHeight(43);
    form.setLeft(300);
    EXPECT_EQ(window->windowTitle(), "COM 2: OFFLINE");
    // The caption is also the minimised window's title, which taskbars show from the icon name.
    EXPECT_EQ(window->windowIconText(), "COM 2: OFFLINE");
    QCoreApplication::processEvents(); // size and place follow once per turn of the event loop
    EXPECT_EQ(window->maximumSize(), QSize(120, 43));
    EXPECT_EQ(window->pos(), QPoint(300, 30));
}

// The window system gets one size per turn of the event loop, and never a height of 0: X11 cannot map
// such a window; it would be unmapped and mapped anew, and the window manager forgets what it kept for
// it while it is unmapped (stay-on-top among it).
TEST_F(RendererFormTest, SizesSetInOneTurnReachTheWindowOnceAndNeverBelowOnePixel) {
    QWidget* window = render();
    form.show();
    QCoreApplication::processEvents();
    ResizeRecorder recorded(*window);

    // As the cost window's arrangement with no panel shown: the sum of the panels, then one pixel more.
    form.setClientHeight(0);
    form.setClientHeight(1);
    QCoreApplication::processEvents();
    form.setClientHeight(0);
    QCoreApplication::processEvents();
    form.setClientHeight(43);
    form.setClientHeight(44);
    QCoreApplication::processEvents();

    EXPECT_EQ(recorded.heights, (std::vector<int>{1, 44}));
    EXPECT_EQ(recorded.unmaps, 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->testAttribute(Qt::WA_OutsideWSRange));
}

// A form shown in the turn that sized it shows at its size at once.
TEST_F(RendererFormTest, AFormShownRightAfterASizeShowsAtThatSize) {
    QWidget* window = render();
    form.setClientHeight(44);
    form.show();
    EXPECT_EQ(window->size(), QSize(120, 44));
}

TEST_F(RendererFormTest, DialogWithoutSystemMenuHasNoCloseButtonAndIgnoresClose) {
    form.setBorder(ui::Form::Border::DialogWithoutSystemMenu);
    QWidget* window = render();
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    bool asked = false;
    form.onCloseQuery = [&] {
        return asked = true;
    };
    form.show();
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(asked);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(form.visible());
}

TEST_F(RendererFormTest, VisibleShowsAndHidesTheWindow) {
    QWidget* window = render();
    int shows = 0;
    form.onShow = [&] {
        ++shows;
    };
    form.show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shows, 1);
    form.hide();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RendererFormTest, CloseRefusedByCloseQueryKeepsTheWindow) {
    QWidget* window = render();
    form.show();
    bool grant = false;
    int closes = 0;
    form.onCloseQuery = [&] {
        return grant;
    };
    form.onClose = [&] {
        ++closes;
    };
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(application.terminated());

    grant = true;
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(application.terminated()); // the first form is the main form
}

TEST_F(RendererFormTest, ActivateBringsTheWindowToTheFront) {
    ui::Form other{application, "Other", 50, 50};
    QWidget* window = render();
    QWidget* otherWindow = renderer->render(other);
    form.show();
    other.show();
    otherWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(otherWindow));
    form.bringToFront();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    renderer.reset(); // the renderer goes before the forms it renders
}

// The form asks the window system for a state and takes the one the window system reports (the offscreen
// platform reports each state asked of it, through the event queue): a window manager may refuse to
// minimise a window, and then the form stays normal.
TEST_F(RendererFormTest, WindowStateFollowsTheWindowSystemsReport) {
    form.setMinimizable(true);
    QWidget* window = render();
    int resizes = 0;
    form.onResize = [&] {
        ++resizes;
    };
    form.show();
    form.requestWindowState(ui::Form::WindowState::Minimized);
    EXPECT_TRUE(window->isMinimized()) << "asked of the window system";
    EXPECT_FALSE(form.minimized()) << "minimised before the window system says so";
    EXPECT_EQ(resizes, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.minimized());
    EXPECT_EQ(resizes, 1);

    window->showNormal(); // the user restores the window
    QCoreApplication::processEvents();
    EXPECT_EQ(form.windowState(), ui::Form::WindowState::Normal);
    EXPECT_EQ(resizes, 2);
    window->windowHandle()->setWindowStates(Qt::WindowMinimized); // the user minimises it
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.minimized());
    EXPECT_EQ(resizes, 3);
}

TEST_F(RendererFormTest, MinimisedWhileHiddenShowsMinimised) {
    form.setMinimizable(true);
    QWidget* window = render();
    form.requestWindowState(ui::Form::WindowState::Minimized);
    EXPECT_FALSE(window->isVisible());
    form.show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMinimized());
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.minimized());
}

// The window manager draws a minimise button on a window that asks for none (openbox does). A form
// without a minimise does not take it into its state, and its next show shows it normal.
TEST_F(RendererFormTest, AFormWithoutMinimiseShowsNormalAfterTheWindowManagerMinimisedIt) {
    QWidget* window = render();
    int resizes = 0;
    form.onResize = [&resizes] {
        ++resizes;
    };
    form.show();
    window->windowHandle()->setWindowStates(Qt::WindowMinimized); // the window manager's minimise
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.minimized());
    EXPECT_EQ(resizes, 0);
    form.hide();
    form.show();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(RendererFormTest, UserMoveReachesTheForm) {
    QWidget* window = render();
    form.show();
    window->move(210, 120);
    EXPECT_EQ(form.left(), 210);
    EXPECT_EQ(form.top(), 120);
    EXPECT_EQ(window->pos(), QPoint(210, 120)); // not pulled back to a halfway position
}

TEST_F(RendererFormTest, CentredFormIsCentredOnThePrimaryScreenAtFirstShow) {
    form.setCentred(true);
    QWidget* window = render();
    form.show();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint expected(area.x() + (area.width() - 120 - 2 * form.frameMetrics().frameThickness) / 2,
                          area.y() + (area.height() - form.height()) / 2);
    EXPECT_EQ(window->pos(), expected);
    EXPECT_EQ(QPoint(form.left(), form.top()), expected);
}

TEST_F(RendererFormTest, StayOnTopIsAWidgetFlagBeforeTheFirstShowAndAWindowFlagAfter) {
    form.setStayOnTop(true);
    QWidget* window = render();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    form.show();
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

    form.setStayOnTop(false);
    EXPECT_FALSE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    form.setStayOnTop(true);
    EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    // Hiding and showing again keeps the choice.
    form.hide();
    form.show();
    EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(RendererFormTest, StayOnTopChosenBeforeTheFirstShowTakesEffect) {
    QWidget* window = render();
    form.setStayOnTop(true);
    form.show();
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_TRUE(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->pos(), QPoint(40, 30));
    EXPECT_EQ(window->maximumSize(), QSize(120, 80));
}

TEST_F(RendererFormTest, KeyReleasesReachTheFormOnceWithVirtualKeyCodes) {
    QWidget* window = render();
    form.show();
    auto* push = renderer->widgetFor(button);
    QTest::keyClick(push, Qt::Key_F1); // a button ignores it: it travels on to the window
    QTest::keyRelease(renderer->widgetFor(label), Qt::Key_A);
    QTest::keyRelease(window, Qt::Key_7);
    QTest::keyRelease(window, Qt::Key_F1, Qt::NoModifier);
    QTest::keyRelease(window, Qt::Key_Adiaeresis); // no code: not passed on
    EXPECT_EQ(keys, (std::vector<int>{112, 65, 55, 112}));
}

TEST_F(RendererFormTest, KeyReleaseReachesTheFormBeforeTheControl) {
    render();
    form.show();
    auto* push = qobject_cast<QPushButton*>(renderer->widgetFor(button));
    int clicks = 0;
    button.onClick = [&] {
        ++clicks;
        EXPECT_EQ(keys, (std::vector<int>{32})); // the form has seen the space bar's release
    };
    push->setFocus();
    QTest::keyClick(push, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(keys, (std::vector<int>{32}));
}

TEST_F(RendererFormTest, RightClickOpensThePopupMenuOnlyWhileAutoPopupIsOn) {
    QWidget* window = render();
    form.show();
    rightClick(renderer->widgetFor(label));
    ASSERT_TRUE(menuWidget()->isVisible());
    menuWidget()->hide();

    menu.setAutoPopup(false);
    rightClick(renderer->widgetFor(label));
    rightClick(window);
    EXPECT_FALSE(menuWidget()->isVisible());

    menu.setAutoPopup(true);
    rightClick(renderer->widgetFor(button));
    EXPECT_TRUE(menuWidget()->isVisible());
}

TEST_F(RendererFormTest, LabelSizedToItsTextGetsTheWidthQtMeasures) {
    label.setAutoSize(true); // measured by the model's stand-in metrics until rendered
    render();
    auto* text = qobject_cast<QLabel*>(renderer->widgetFor(label));
    EXPECT_EQ(label.width(), QFontMetrics(text->font()).horizontalAdvance("Gesamt:"));
    EXPECT_EQ(text->font(), controlFont(label.font()));
    label.setText("Verbindungziel: Ortszone");
    EXPECT_EQ(label.width(), QFontMetrics(text->font()).horizontalAdvance("Verbindungziel: Ortszone"));
    EXPECT_EQ(text->width(), label.width());
    label.setFont(ui::Font{13, true});
    label.setText("Fett");
    EXPECT_EQ(label.width(), QFontMetrics(text->font()).horizontalAdvance("Fett"));
}

TEST_F(RendererFormTest, DestroyingTheRendererDetachesFromTheModel) {
    render();
    EXPECT_NE(form.observer(), nullptr);
    EXPECT_NE(label.observer(), nullptr);
    EXPECT_NE(application.observer(), nullptr);
    EXPECT_NE(form.textMetrics(), nullptr);
    renderer.reset();
    EXPECT_EQ(form.observer(), nullptr);
    EXPECT_EQ(label.observer(), nullptr);
    EXPECT_EQ(item.observer(), nullptr);
    EXPECT_EQ(application.observer(), nullptr);
    EXPECT_EQ(form.textMetrics(), nullptr);
    label.setText("danach"); // no renderer to tell
    form.show();
}

} // namespace
} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost window rendered on the offscreen platform: every widget where the form puts it, for each
// arrangement of the panels; its border, bevels, fonts, hints, lamps and menu; stay-on-top switched on the
// standing window.

#include "qt/form_renderer.h"
#include "qt/widget_lamp.h"
#include "ui/controls/find_control.h"
#include "ui/cost_window.h"
#include "ui/settings_dialog.h"

#include <array>
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace quendal::qt {
namespace {

class CostWindowRenderTest : public ::testing::Test {
  protected:
    CostWindowRenderTest() {
        cost.setFrameMetrics({.captionHeight = 20, .frameThickness = 4});
        window = renderer.render(cost);
        renderer.render(settings);
    }

    void checkOnly(const std::array<bool, 10>& shown) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            settings.displayCheckBoxes[i]->setChecked(shown[i]);
        }
        cost.arrangePanels(settings);
    }

    // Every widget of the window stands where its control is, and is shown exactly when it is.
    void expectWidgetsFollowTheForm() {
        for (ui::Control* control : ui::allControls(cost)) {
            const QWidget* widget = renderer.widgetFor(*control);
            if (widget == nullptr || control == &cost || control == &cost.PopupMenu) {
                continue;
            }
            EXPECT_EQ(widget->geometry(),
                      QRect(control->left(), control->top(), control->width(), control->height()))
                << control->name();
            EXPECT_EQ(!widget->isHidden(), control->visible()) << control->name();
        }
    }

    ui::Application application;
    ui::CostWindow cost{application};
    ui::SettingsDialog settings{application};
    FormRenderer renderer{application};
    QWidget* window = nullptr;
};

TEST_F(CostWindowRenderTest, WidgetsFollowEveryArrangementOfThePanels) {
    struct Case {
        const char* name;
        std::array<bool, 10> shown;
        int y;
    };
    const Case cases[] = {
        {"all ten", {true, true, true, true, true, true, true, true, true, true}, 236},
        {"the default choice", {false, true, true, false, true, true, true, false, false, true}, 157},
        {"none", {}, 0},
        {"only the lamps", {false, false, false, false, false, false, false, false, false, true}, 67},
        {"all but the remaining time", {true, true, true, true, false, true, true, true, true, true}, 218},
    };
    cost.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        checkOnly(c.shown);
        QCoreApplication::processEvents(); // the window takes its size once per turn of the event loop
        // The platform decides the frame: the client area is the arranged column plus one pixel.
        EXPECT_EQ(window->minimumSize(), QSize(113, c.y + 1));
        EXPECT_EQ(window->maximumSize(), QSize(113, c.y + 1));
        expectWidgetsFollowTheForm();
    }
}

TEST_F(CostWindowRenderTest, FixedBorderBevelsFontsAndAlignments) {
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(QFontMetrics(window->font()).height(), 13);

    for (const ui::Panel* panel : cost.panelColumn) {
        const auto* frame = qobject_cast<const QFrame*>(renderer.widgetFor(*panel));
        ASSERT_NE(frame, nullptr) << panel->name();
        EXPECT_EQ(frame->frameShape(), QFrame::Panel) << panel->name();
        EXPECT_EQ(frame->frameShadow(), QFrame::Sunken) << panel->name();
    }
    const auto* start = qobject_cast<const QPushButton*>(renderer.widgetFor(cost.StartStopButton));
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->font().bold());
    EXPECT_EQ(QFontMetrics(start->font()).height(), 13);
    EXPECT_EQ(start->text(), "S&tarten");
    EXPECT_FALSE(start->isEnabled());

    struct Aligned {
        const ui::Label& label;
        Qt::Alignment horizontal;
    };
    const Aligned labels[] = {
        {cost.Label1, Qt::AlignLeft},           {cost.Einkostenlabel, Qt::AlignRight},
        {cost.Label2, Qt::AlignLeft},           {cost.Gesamtkostenlabel, Qt::AlignRight},
        {cost.SinceLabel, Qt::AlignHCenter},    {cost.Label3, Qt::AlignLeft},
        {cost.RestZeitLabel, Qt::AlignRight},   {cost.CarrierLabel, Qt::AlignHCenter},
        {cost.Onlinetimelabel, Qt::AlignRight}, {cost.Tariflabel, Qt::AlignHCenter},
        {cost.ZonenLabel, Qt::AlignHCenter},    {cost.Targetlabel, Qt::AlignHCenter},
    };
    for (const Aligned& a : labels) {
        const auto* label = qobject_cast<const QLabel*>(renderer.widgetFor(a.label));
        ASSERT_NE(label, nullptr) << a.label.name();
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, a.horizontal) << a.label.name();
        EXPECT_EQ(label->height(), 16) << a.label.name();          // one line high
        EXPECT_TRUE(label->toolTip().isEmpty()) << a.label.name(); // the panel's hint shows for it
    }
    EXPECT_EQ(renderer.widgetFor(cost.Panel4)->toolTip(), "Verbleibende Zeit bis zur nächsten Einheit");

    // The online time is drawn over the connection state, which shows through around its digits.
    const QObjectList& inPanel5 = renderer.widgetFor(cost.Panel5)->children();
    EXPECT_GT(inPanel5.indexOf(renderer.widgetFor(cost.Onlinetimelabel)),
              inPanel5.indexOf(renderer.widgetFor(cost.CarrierLabel)));
    EXPECT_TRUE(cost.Onlinetimelabel.transparent());
}

TEST_F(CostWindowRenderTest, LampsWithTheirPicturesAndHints) {
    cost.DTR.assignPicture(cost.LEDon);
    for (const ui::CostWindow::LampRow& row : cost.lamps) {
        const auto* lamp = qobject_cast<const LampWidget*>(renderer.widgetFor(row.lamp));
        ASSERT_NE(lamp, nullptr) << row.lamp.name();
        EXPECT_EQ(lamp->size(), QSize(15, 10)) << row.lamp.name();
        EXPECT_EQ(lamp->state(), &row.lamp == &cost.DTR ? LampWidget::State::Lit : LampWidget::State::Dark)
            << row.lamp.name();
        EXPECT_EQ(renderer.widgetFor(row.label)->toolTip().toStdString(), row.label.hint());
    }
    EXPECT_EQ(renderer.widgetFor(cost.CDLabel)->toolTip(), "Data Carrier Detect");
    // The two pictures the lamps take theirs from are never shown themselves.
    EXPECT_TRUE(renderer.widgetFor(cost.LEDon)->isHidden());
    EXPECT_TRUE(renderer.widgetFor(cost.LEDoff)->isHidden());
}

// A change of the remaining time and the duration repaints only their rectangles; what the window shows
// there is what a whole new painting of it shows, also where the caption below a changed label reaches
// into its rectangle (a long caption, a wide font) and where it does not.
TEST_F(CostWindowRenderTest, ChangedTextsShowWhatAWholePaintingShows) {
    const auto shownOnScreen = [this] {
        QCoreApplication::processEvents(); // the repaint of what changed, into the window's backing store
        return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto paintedWhole = [this] {
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    struct Case {
        const char* name;
        const char* restCaption;
        const char* stateCaption;
    };
    const Case cases[] = {
        {"the captions beside the texts", "Restzeit:", "Online:"},
        {"long captions below the texts",
         "Restzeit bis zur nächsten Einheit:", "Online seit dem Verbindungsaufbau"},
    };
    cost.show();
    QCoreApplication::processEvents();
    int second = 0;
    for (const Case& c : cases) {
        cost.Label3.setText(c.restCaption);
        cost.CarrierLabel.setAlignment(ui::Alignment::Left);
        cost.CarrierLabel.setText(c.stateCaption);
        cost.RestZeitLabel.setText("60 s");
        cost.Onlinetimelabel.setText("0:00:00");
        shownOnScreen();
        for (int step = 0; step < 3; ++step) {
            ++second;
            cost.RestZeitLabel.setText(std::to_string(60 - second) + " s");
            cost.Onlinetimelabel.setText("0:00:" + std::to_string(10 + second));
            EXPECT_EQ(shownOnScreen(), paintedWhole()) << c.name << ", step " << step;
        }
    }
}

// The remaining time and the duration keep their size: a change of their text asks their panels for no new
// layout, an event of the loop each.
TEST_F(CostWindowRenderTest, AChangedTextAsksItsPanelForNoNewLayout) {
    struct LayoutRequests : QObject {
        int count = 0;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            count += event->type() == QEvent::LayoutRequest ? 1 : 0;
            return false;
        }
    } requests;
    cost.show();
    QCoreApplication::processEvents();
    renderer.widgetFor(cost.Panel4)->installEventFilter(&requests);
    renderer.widgetFor(cost.Panel5)->installEventFilter(&requests);
    cost.RestZeitLabel.setText("59 s");
    cost.Onlinetimelabel.setText("0:01");
    QCoreApplication::processEvents();
    EXPECT_EQ(requests.count, 0);
    EXPECT_EQ(renderer.widgetFor(cost.RestZeitLabel)->size(),
              QSize(cost.RestZeitLabel.width(), cost.RestZeitLabel.height()));
}

TEST_F(CostWindowRenderTest, PopupMenuHoldsItsNineEntriesInOrder) {
    const auto* menu = qobject_cast<const QMenu*>(renderer.widgetFor(cost.PopupMenu));
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(entries, (QStringList{"&Tarifinformation", "&Logdatei zeigen", "&Hilfe", "&Minimieren",
                                    "S&tarten", "-", "&Schließen", "-", "E&igenschaften"}));
    EXPECT_FALSE(menu->actions()[4]->isEnabled());
}

TEST_F(CostWindowRenderTest, StayOnTopSwitchesOnTheStandingWindowWithoutRecreatingIt) {
    settings.AlwaysOnTop.setChecked(true);
    cost.arrangePanels(settings);
    cost.show();
    QWindow* handle = window->windowHandle();
    ASSERT_NE(handle, nullptr);
    const WId id = window->winId();
    EXPECT_TRUE(handle->flags().testFlag(Qt::WindowStaysOnTopHint));

    for (const bool onTop : {false, true, false}) {
        settings.AlwaysOnTop.setChecked(onTop);
        cost.applyStayOnTop(settings);
        EXPECT_EQ(window->windowHandle(), handle);
        EXPECT_EQ(window->winId(), id);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(handle->flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
    }
}

} // namespace
} // namespace quendal::qt

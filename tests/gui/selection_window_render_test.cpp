// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The selection window as Qt shows it: a dialog without system menu or close box, on top, shown without
// taking the keyboard from the program that dials, with OK holding the focus so that Enter and the space
// bar press it; and the destination in the cost window cut by the width Qt measures.

#include "core/selection_steps.h"
#include "qt/form_renderer.h"
#include "qt/widget_gauge.h"
#include "store/settings_file.h"
#include "support/temp_dir.h"
#include "ui/controls/application.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace quendal::qt {
namespace {

class SelectionWindowRenderTest : public ::testing::Test {
  protected:
    SelectionWindowRenderTest() {
        for (const char* area : {"City", "Region 50", "Fern"}) {
            settings.NewZoneBox.addItem(area);
        }
        selection.Tarifbereichbox.setItems(settings.NewZoneBox.items());
        selection.NrListBox.setItems({"Mutter"});
        selection.onShow = [this] {
            core::selectionWindowShow(meter, cost, settings, selection, phoneBook);
        };
        selection.OKButton.onClick = [this] {
            ++okClicks;
        };
    }
    QPushButton* push(ui::Button& button) { return qobject_cast<QPushButton*>(renderer.widgetFor(button)); }

    ui::Application application;
    ui::CostWindow cost{application};
    ui::SettingsDialog settings{application};
    ui::SelectionWindow selection{application};
    MeterState meter;
    testing::TempDir home;
    profile::Store files;
    store::SettingsFile phoneBook{files, home / "quendal.INI"}; // the entries' areas: none stored
    int okClicks = 0;
    FormRenderer renderer{application}; // last: destroyed before the forms
};

TEST_F(SelectionWindowRenderTest, DialogOnTopWithoutCloseBoxShownWithoutTakingTheKeyboard) {
    QWidget* window = renderer.render(selection);
    EXPECT_EQ(window->maximumSize(), QSize(351, 228));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(qobject_cast<QGroupBox*>(renderer.widgetFor(selection.Rufnummer))->title(), "&Rufnummer");
    EXPECT_EQ(qobject_cast<QGroupBox*>(renderer.widgetFor(selection.Tarifbereichframe))->title(),
              "Tarifbereich");
    for (ui::ListBox* list : {&selection.NrListBox, &selection.Tarifbereichbox}) {
        const QWidget* box = renderer.widgetFor(*list);
        EXPECT_EQ(box->palette().color(QPalette::Base), box->palette().color(QPalette::Button))
            << list->name();
    }
    // OK and Cancel stand right of the phone book, the bar across the bottom.
    const QWidget* phoneBook = renderer.widgetFor(selection.Rufnummer);
    for (ui::Button* button : {&selection.OKButton, &selection.Cancelbutton}) {
        EXPECT_GT(push(*button)->x(), phoneBook->geometry().right()) << button->name();
    }
    const QWidget* bar = renderer.widgetFor(selection.TimeLeftGauge);
    EXPECT_EQ(bar->mapTo(window, QPoint(0, bar->height())).y(), 228 - 2);
    EXPECT_EQ(GaugeWidget::fillColor(), QColor(0, 0, 255));
    EXPECT_EQ(push(selection.Cancelbutton)->text(), "&Abbrechen");
}

TEST_F(SelectionWindowRenderTest, OkHoldsTheFocusSoEnterAndSpacePressIt) {
    QWidget* window = renderer.render(selection);
    selection.show();
    window->activateWindow(); // as the user's click on the window does
    QApplication::processEvents();
    QPushButton* ok = push(selection.OKButton);
    EXPECT_EQ(window->focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Return);
    QTest::keyClick(ok, Qt::Key_Enter);
    QTest::keyClick(ok, Qt::Key_Space);
    EXPECT_EQ(okClicks, 3);
    selection.hide();
}

// The destination is cut until Qt's measure of the label's font fits it into the panel's 109 pixels; one
// that fits stands whole.
TEST_F(SelectionWindowRenderTest, DestinationIsCutByTheWidthQtMeasures) {
    renderer.render(cost);
    const auto* label = qobject_cast<QLabel*>(renderer.widgetFor(cost.Targetlabel));
    const QFontMetrics metrics(label->font());
    meter.online = true;

    meter.targetText = " Mutter";
    cost.showTarget(meter);
    EXPECT_EQ(cost.Targetlabel.text(), "Mutter");

    const std::string longName = "Müller Ölhandel und Söhne GmbH & Co. KG";
    meter.targetText = " " + longName;
    cost.showTarget(meter);
    const QString shown = label->text();
    ASSERT_TRUE(shown.endsWith("...")) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), 109);
    // One character more would not have fitted.
    const QString kept = shown.chopped(3);
    const QString oneMore = QString::fromStdString(longName).left(kept.size() + 1) + "...";
    EXPECT_GT(metrics.horizontalAdvance(oneMore), 109);
    EXPECT_EQ(label->width(), 109);
}

} // namespace
} // namespace quendal::qt

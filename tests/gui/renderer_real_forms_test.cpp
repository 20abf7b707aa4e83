// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three windows of the program, rendered: every control gets its Qt object and every window its
// client size. With QUENDAL_GRAB_DIR set, each window (and each page of the settings dialog) is saved
// there as a PNG, to look at the layout.

#include "qt/form_renderer.h"
#include "ui/controls/find_control.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace quendal::qt {
namespace {

void grab(QWidget* window, const QString& name) {
    const QByteArray directory = qgetenv("QUENDAL_GRAB_DIR");
    if (!directory.isEmpty()) {
        QCoreApplication::processEvents();
        window->grab().save(QDir(QString::fromLocal8Bit(directory)).filePath(name + ".png"));
    }
}

class RendererRealFormsTest : public ::testing::Test {
  protected:
    void expectEveryControlRendered(ui::Form& form) {
        for (ui::Control* control : ui::allControls(form)) {
            EXPECT_NE(renderer.objectFor(*control), nullptr) << form.name() << '.' << control->name();
        }
    }

    ui::Application application;
    ui::CostWindow cost{application};
    ui::SelectionWindow selection{application};
    ui::SettingsDialog settings{application};
    FormRenderer renderer{application};
};

TEST_F(RendererRealFormsTest, CostWindow) {
    cost.Einkostenlabel.setText("1,38");
    cost.Gesamtkostenlabel.setText("1234,56");
    cost.SinceLabel.setText("seit 01.02.97");
    cost.RestZeitLabel.setText("0:42");
    cost.CarrierLabel.setText("Online:");
    cost.CarrierLabel.setAlignment(ui::Alignment::Left);
    cost.Onlinetimelabel.setText("1:02:03");
    cost.Tariflabel.setText("Normaltarif");
    cost.ZonenLabel.setText("Regionalzone");
    cost.Targetlabel.setText("Müller Jürgen");
    cost.Targetlabel.setEnabled(true);
    cost.DTR.assignPicture(cost.LEDon);
    cost.CD.assignPicture(cost.LEDon);
    QWidget* window = renderer.render(cost);
    expectEveryControlRendered(cost);
    EXPECT_EQ(window->maximumSize(), QSize(113, 237));
    cost.show();
    grab(window, "cost_window");
}

TEST_F(RendererRealFormsTest, SelectionWindow) {
    selection.NrListBox.setItems({"Müller Jürgen", "Öztürk Ümit", "Straßenmeisterei"});
    selection.Tarifbereichbox.setItems({"City", "Ortszone", "Regionalzone", "Fernzone", "Ausland Zone 1"});
    selection.Tarifbereichbox.setItemIndex(0);
    selection.OKButton.setCaption("&OK in 5 Sek.");
    selection.TimeLeftGauge.setMaximum(50);
    selection.TimeLeftGauge.setProgress(27);
    selection.setCaption("Verbindungziel:  City");
    QWidget* window = renderer.render(selection);
    expectEveryControlRendered(selection);
    EXPECT_EQ(window->maximumSize(), QSize(351, 228));
    selection.show();
    grab(window, "selection_window");
}

TEST_F(RendererRealFormsTest, SettingsDialog) {
    settings.Sincelabel.setText("01.02.97");
    settings.GesamtkostDisplay.setText("1234,56 DM");
    settings.GesEinheitDisplay.setText("10288");
    settings.EinzKostDisplay.setText("1,38 DM");
    settings.MostExpDisplay.setText("23,40 DM");
    settings.LongestDisplay.setText("1:02:03");
    settings.NrListBox.setItems({"Müller Jürgen", "Öztürk Ümit", "Straßenmeisterei"});
    settings.NrCountPanel.setCaption("3 Einträge");
    settings.BereichHintPanel.setCaption("Regionalzone");
    settings.NewZoneBox.addItem("City");
    settings.NewZoneBox.addItem("Ortszone");
    settings.NewZoneBox.setItemIndex(1);
    settings.WaitForTimeLabel.setText("5,0");
    settings.Feiertagsliste.setItems(
        {"01.01. Neujahr", "06.01. Heilige Drei Könige", "25.12. 1. Weihnachtstag"});
    settings.CDDelay.setText("11");
    settings.Editorpathedit.setText("/usr/bin/gedit");
    settings.ComSelectBox.setItemIndex(1);
    settings.TarifInfoLabel.setText("Tarif der Telekom, Stand 1. Juli 1996");
    QWidget* window = renderer.render(settings);
    expectEveryControlRendered(settings);
    EXPECT_EQ(window->maximumSize(), QSize(355, 407));
    settings.show();
    for (int page = 0; page < settings.Register.pageCount(); ++page) {
        settings.Register.setPageIndex(page);
        grab(window, QStringLiteral("settings_dialog_%1").arg(page));
    }
}

// The dialog's own properties as the user meets them: a frame with a system menu, the five tabs in one
// row in their smaller font, the limits of the fields, and the carrier delay in two digits.
TEST_F(RendererRealFormsTest, SettingsDialogFieldsTabsAndFonts) {
    settings.CDDelay.setText("7");
    QWidget* window = renderer.render(settings);
    settings.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(window->windowTitle(), "Eigenschaften von Quendal");
    EXPECT_EQ(QFontMetrics(window->font()).height(), 13);

    auto* tabs = qobject_cast<QTabWidget*>(renderer.widgetFor(settings.Register));
    ASSERT_NE(tabs, nullptr);
    QTabBar* bar = tabs->tabBar();
    EXPECT_EQ(QFontMetrics(bar->font()).height(), 11);
    ASSERT_EQ(bar->count(), 5);
    for (int i = 0; i < bar->count(); ++i) {
        SCOPED_TRACE(bar->tabText(i).toStdString());
        EXPECT_EQ(bar->tabRect(i).top(), bar->tabRect(0).top()); // one row
        EXPECT_LE(bar->tabRect(i).right(), tabs->width());       // every tab whole, nothing scrolled away
    }

    const auto line = [this](ui::Edit& edit) {
        return qobject_cast<QLineEdit*>(renderer.widgetFor(edit));
    };
    EXPECT_EQ(line(settings.CDDelay)->text(), "07");
    EXPECT_EQ(settings.CDDelay.text(), "7");
    EXPECT_EQ(line(settings.Editorpathedit)->maxLength(), 254);
    EXPECT_EQ(line(settings.NewNrEdit)->maxLength(), 20);
    EXPECT_EQ(qobject_cast<QComboBox*>(renderer.widgetFor(settings.NewZoneBox))->maxVisibleItems(), 4);
    for (ui::Label* value : {&settings.Sincelabel, &settings.GesamtkostDisplay, &settings.GesEinheitDisplay,
                             &settings.EinzKostDisplay, &settings.MostExpDisplay, &settings.LongestDisplay}) {
        EXPECT_TRUE(renderer.widgetFor(*value)->property("alignment").value<Qt::Alignment>() & Qt::AlignRight)
            << value->name();
    }
}

// The close button of the frame hides the dialog as "OK" does; it lives on to be opened again.
TEST_F(RendererRealFormsTest, SettingsDialogClosedByItsFrameIsHiddenOnly) {
    int hides = 0;
    settings.onHide = [&hides] {
        ++hides;
    };
    QWidget* window = renderer.render(settings);
    settings.show();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(settings.visible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(application.terminated());
    settings.show();
    EXPECT_TRUE(window->isVisible());
}

// Where the windows lay one label over another (a caption reaching into its value's room, the online time
// over the connection state), the label on top is transparent: no text is cut.
TEST_F(RendererRealFormsTest, NoControlIsCoveredByAnOpaqueLabel) {
    for (ui::Form* form : {static_cast<ui::Form*>(&cost), static_cast<ui::Form*>(&selection),
                           static_cast<ui::Form*>(&settings)}) {
        renderer.render(*form);
        for (ui::Control* control : ui::allControls(*form)) {
            if (const QWidget* widget = renderer.widgetFor(*control)) {
                EXPECT_TRUE(widget->mask().isEmpty()) << form->name() << '.' << control->name();
            }
        }
    }
}

} // namespace
} // namespace quendal::qt

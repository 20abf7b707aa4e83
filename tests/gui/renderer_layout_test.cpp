// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three windows laid out by the real renderer, measured with the fonts the program draws in: every
// control inside the contents of its window, page, group or panel (below a group's caption, within a
// frame's line), no two controls side by side overlapping (where a transparent label lies over another
// on purpose, their texts do not), and every caption and the widest value a control shows within it.

#include "qt/form_renderer.h"
#include "ui/controls/find_control.h"
#include "ui/controls/label.h"
#include "ui/cost_window.h"
#include "ui/selection_window.h"
#include "ui/settings_dialog.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>

namespace quendal::qt {
namespace {

// The longest names the sample tariff library gives for its areas and tariff times, and its version.
const std::vector<std::string> kAreaNames = {"City", "Regio 50", "Regio 200", "Fern"};
constexpr const char* kLongestTimeName = "Nachmittag";
constexpr const char* kVersionText = "Deutsche Telekom, Tarif 1996 (Stand 1.7.1996)";

// The room a label leaves its text: its contents, less its margin and, on the side its text is
// aligned to, the indent Qt gives a framed label.
QRect textRoom(const QLabel& label) {
    QRect room =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const int indent = label.indent() >= 0
                           ? label.indent()
                           : (label.frameWidth() > 0 ? label.fontMetrics().horizontalAdvance('x') / 2 : 0);
    if (label.alignment() & Qt::AlignLeft) {
        room.setLeft(room.left() + indent);
    } else if (label.alignment() & Qt::AlignRight) {
        room.setRight(room.right() - indent);
    }
    return room;
}

std::string describe(const QRect& r) {
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Where a label draws its text, in its parent's coordinates.
QRect textRect(const QLabel& label) {
    const QRect drawn =
        label.fontMetrics().boundingRect(textRoom(label), int(label.alignment()), label.text());
    return drawn.translated(label.pos());
}

class RendererLayoutTest : public ::testing::Test {
  protected:
    // Shows the form and checks every control it shows.
    void expectLaidOut(ui::Form& form) {
        QWidget* window = renderer.render(form);
        form.show();
        QCoreApplication::processEvents();
        std::map<QWidget*, std::vector<QWidget*>> shownChildren;
        for (ui::Control* control : ui::allControls(form)) {
            QWidget* widget = renderer.widgetFor(*control);
            if (widget == nullptr || widget == window || !widget->isVisibleTo(window) ||
                dynamic_cast<ui::NotebookPage*>(control) != nullptr || widget->isWindow()) {
                continue; // the window itself, a menu, a hidden control; the tab widget places its pages
            }
            names_[widget] = control->name();
            if (const auto* label = dynamic_cast<const ui::Label*>(control);
                label != nullptr && label->transparent()) {
                transparent_.push_back(widget);
            }
            shownChildren[widget->parentWidget()].push_back(widget);
            for (QRadioButton* button :
                 widget->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly)) {
                names_[button] = control->name() + " " + button->text().toStdString();
                shownChildren[widget].push_back(button);
            }
        }
        for (const auto& [parent, children] : shownChildren) {
            for (std::size_t i = 0; i < children.size(); ++i) {
                expectInsideContents(*children[i], *parent);
                expectTextFits(*children[i]);
                for (std::size_t j = i + 1; j < children.size(); ++j) {
                    expectApart(*children[i], *children[j]);
                }
            }
        }
    }

    std::string nameOf(const QWidget& widget) const {
        const auto found = names_.find(&widget);
        return found == names_.end() ? widget.objectName().toStdString() : found->second;
    }

    void expectInsideContents(const QWidget& child, const QWidget& parent) const {
        EXPECT_TRUE(parent.contentsRect().contains(child.geometry()))
            << nameOf(child) << " " << describe(child.geometry()) << " lies outside the contents of "
            << nameOf(parent) << " " << describe(parent.contentsRect());
    }

    void expectApart(const QWidget& a, const QWidget& b) const {
        if (!a.geometry().intersects(b.geometry())) {
            return;
        }
        const bool overlay = std::count(transparent_.begin(), transparent_.end(), &a) +
                                 std::count(transparent_.begin(), transparent_.end(), &b) >
                             0;
        const auto* labelA = qobject_cast<const QLabel*>(&a);
        const auto* labelB = qobject_cast<const QLabel*>(&b);
        if (overlay && labelA != nullptr && labelB != nullptr) {
            // A transparent label over another: their texts stay apart.
            if (!labelA->text().isEmpty() && !labelB->text().isEmpty()) {
                EXPECT_FALSE(textRect(*labelA).intersects(textRect(*labelB)))
                    << "the texts of " << nameOf(a) << " and " << nameOf(b) << " overlap";
            }
            return;
        }
        ADD_FAILURE() << nameOf(a) << " and " << nameOf(b) << " overlap";
    }

    void expectTextFits(const QWidget& widget) const {
        const std::string name = nameOf(widget);
        const QStyle& style = *widget.style();
        const QFontMetrics metrics = widget.fontMetrics();
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            if (label->text().isEmpty()) {
                return;
            }
            // Every line of a text with line breaks, one below the other.
            const QRect room = textRoom(*label);
            const QSize text = metrics.size(0, label->text());
            EXPECT_LE(text.width(), room.width()) << name << ": " << label->text().toStdString();
            EXPECT_LE(text.height(), room.height()) << name;
        } else if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
            if (button->text().isEmpty()) {
                return; // a step button with its arrow
            }
            // The text and the margin the style keeps around it, within the button's frame.
            const int frame =
                style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) +
                (button->autoDefault() ? style.pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, button)
                                       : 0);
            const int margin = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
            EXPECT_LE(text.width() + margin + 2 * frame, button->width())
                << name << ": " << button->text().toStdString();
            EXPECT_LE(text.height() + 2 * frame, button->height()) << name;
        } else if (qobject_cast<const QCheckBox*>(&widget) != nullptr ||
                   qobject_cast<const QRadioButton*>(&widget) != nullptr) {
            const QSize needed = widget.sizeHint();
            EXPECT_LE(needed.width(), widget.width()) << name;
            EXPECT_LE(needed.height(), widget.height()) << name;
        } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
            EXPECT_LE(group->minimumSizeHint().width(), group->width())
                << name << ": " << group->title().toStdString();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
            // Qt keeps a line edit's text two pixels from its frame at the sides and one at the top and
            // bottom, and one pixel for the cursor.
            const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
            EXPECT_LE(metrics.horizontalAdvance(edit->displayText()) + 2 * frame + 2 * 2 + 1, edit->width())
                << name;
            EXPECT_LE(metrics.height() + 2 * frame + 2 * 1, edit->height()) << name;
        } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
            // The widest item beside the arrow.
            EXPECT_LE(combo->sizeHint().width(), combo->width()) << name;
            const int frame = style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, combo);
            EXPECT_LE(metrics.height() + 2 * frame + 2 * 1, combo->height()) << name;
        } else if (const auto* list = qobject_cast<const QListView*>(&widget)) {
            EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << name << " needs a horizontal scroll bar";
        }
    }

    ui::Application application;
    ui::CostWindow cost{application};
    ui::SelectionWindow selection{application};
    ui::SettingsDialog settings{application};
    FormRenderer renderer{application};

  private:
    std::map<const QWidget*, std::string> names_;
    std::vector<const QWidget*> transparent_;
};

TEST_F(RendererLayoutTest, CostWindowHoldsItsWidestValues) {
    cost.StartStopButton.setCaption("S&toppen");
    cost.Einkostenlabel.setText("9999,99");
    cost.Gesamtkostenlabel.setText("9999,99");
    cost.SinceLabel.setText("seit 31.12.2026");
    cost.RestZeitLabel.setText("328 s"); // the longest unit the library can give: 327.67 s
    cost.CarrierLabel.setText("Online:");
    cost.CarrierLabel.setAlignment(ui::Alignment::Left);
    cost.Onlinetimelabel.setText("23:59:59");
    cost.Tariflabel.setText(kLongestTimeName);
    cost.ZonenLabel.setText("Regio 200");
    cost.Targetlabel.setText("keine Verbindg.");
    expectLaidOut(cost);
}

TEST_F(RendererLayoutTest, SelectionWindowHoldsItsTexts) {
    selection.NrListBox.setItems({"Müller Jürgen", "Praxis Dr. Öztürk", "Straßenmeisterei"});
    selection.Tarifbereichbox.setItems(kAreaNames);
    selection.OKButton.setCaption("&OK in 10 Sek."); // 9.9 s left, rounded up
    expectLaidOut(selection);
}

TEST_F(RendererLayoutTest, EachSettingsPageHoldsItsWidestValues) {
    settings.Sincelabel.setText("31.12.2026");
    settings.GesamtkostDisplay.setText("9999,99 EUR");
    settings.GesEinheitDisplay.setText("83332");
    settings.EinzKostDisplay.setText("9999,99 EUR");
    settings.MostExpDisplay.setText("9999,99 EUR");
    settings.LongestDisplay.setText("23:59:59");
    settings.NrListBox.setItems({"Müller Jürgen", "Praxis Dr. Öztürk", "Straßenmeisterei"});
    settings.BereichHintPanel.setCaption("Regio 200");
    settings.NrCountPanel.setCaption("9999 Einträge");
    for (const std::string& area : kAreaNames) {
        settings.NewZoneBox.addItem(area);
    }
    settings.NewZoneBox.setItemIndex(2);
    settings.NewNrEdit.setText("Praxis Dr. Öztürk");
    settings.WaitForTimeLabel.setText("9,9");
    settings.ComSelectBox.setItemIndex(1);
    settings.CDDelay.setText("88");
    settings.Editorpathedit.setText("/usr/bin/mousepad");
    settings.Feiertagsliste.setItems({"01.01      Neujahr", "03.10      Tag der Deutschen Einheit",
                                      "14.05.2026 Christi Himmelfahrt", "25.12      1. Weihnachtstag"});
    settings.TarifInfoLabel.setText(kVersionText);
    for (int page = 0; page < settings.Register.pageCount(); ++page) {
        SCOPED_TRACE(settings.Register.page(page).caption());
        settings.Register.setPageIndex(page);
        expectLaidOut(settings);
    }
}

} // namespace
} // namespace quendal::qt

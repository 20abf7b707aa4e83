// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls: each kind's state mirrored into its widget, and the user's actions forwarded to the
// model exactly once, while the program's changes run no handler the model does not run itself.

#include "qt/form_renderer.h"
#include "qt/render_fonts.h"
#include "qt/widget_gauge.h"
#include "qt/widget_lamp.h"
#include "qt/widget_list_box.h"
#include "ui/controls/application.h"
#include "ui/controls/button.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/form.h"
#include "ui/controls/gauge.h"
#include "ui/controls/label.h"
#include "ui/controls/lamp.h"
#include "ui/controls/list_box.h"
#include "ui/controls/notebook.h"
#include "ui/controls/panel.h"
#include "ui/controls/radio_group.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

namespace quendal::qt {
namespace {

// Holds a form with nine controls, rendered and shown before the test body starts. A test works
// from two ends: it calls a setter on the model and looks at the widget, or sends Qt events to the
// widget and looks at the model. The counters, raised by the model's handlers, tell whether a
// change came through once, twice or silently, so a test compares them after each step.
class RendererControlsTest : public ::testing::Test {
  protected:
    // The state is set in three stages: properties first, then the counting handlers, then
    // rendering. Whatever the setters above the handlers trigger is therefore not counted, while a
    // handler run by rendering or showing would be, and would upset the tests that expect exact
    // counts.
    RendererControlsTest() {
        label.setBounds(4, 4, 80, 16);
        check.setBounds(4, 24, 150, 18);
        check.setCaption("  &Immer im Vordergrund");
        radio.setBounds(4, 46, 130, 60);
        radio.setCaption("&COM-Port");
        radio.setColumns(2);
        radio.setItems({" 1", " 2", " 3", " 4"});
        list.setBounds(140, 4, 120, 100);
        list.setItems({"Anna", "Bernd", "Carla"});
        combo.setBounds(140, 110, 120, 22);
        combo.addItem("Ortszone");
        combo.addItem("Nahzone");
        combo.addItem("Fernzone");
        edit.setBounds(4, 110, 130, 22);
        button.setBounds(4, 136, 75, 25);
        button.setCaption("&Hinzufügen");
        gauge.setBounds(0, 170, 100, 10);
        lamp.setBounds(110, 170, 15, 10);
        check.onClick = [this] {
            ++checkClicks;
        };
        radio.onClick = [this] {
            ++radioClicks;
        };
        list.onClick = [this] {
            ++listClicks;
        };
        list.onDoubleClick = [this] {
            ++listDoubleClicks;
        };
        combo.onChange = [this] {
            ++comboChanges;
        };
        edit.onChange = [this] {
            ++editChanges;
        };
        button.onClick = [this] {
            ++buttonClicks;
        };
        // Rendering comes after the controls have their values, so the widgets start from a filled
        // model. Setters called later in a test exercise the other path, the update of a widget
        // that exists already.
        renderer = std::make_unique<FormRenderer>(application);
        window = renderer->render(form);
        form.show();
    }

    // Looks the widget up through the renderer and casts it to the expected class. The result is
    // null when the widget is of another class, so a test that wants a readable failure asserts on
    // it before use.
    template <typename W> W* widget(const ui::Control& control) const {
        return qobject_cast<W*>(renderer->widgetFor(control));
    }
    // The buttons are not controls of the model, so the renderer cannot be asked for them; they
    // are found by object name, the group's name plus the index from 0, as in "Radio2" for the
    // third. Each call searches again, which keeps it right after setItems has replaced the
    // buttons. An index without a button gives null.
    QRadioButton* radioButton(int index) const {
        return widget<QGroupBox>(radio)->findChild<QRadioButton*>("Radio" + QString::number(index));
    }
    static int rowCount(const QListView* widget) { return widget->model()->rowCount(); }
    static QString rowText(const QListView* widget, int row) {
        return widget->model()->index(row, 0).data().toString();
    }
    // The events go to the viewport, because an item view takes its mouse input there and
    // visualRect is in the viewport's coordinates. The row must exist and lie in view, or the
    // click misses it.
    void clickRow(QListView* widget, int row, bool twice = false) {
        const QPoint centre = widget->visualRect(widget->model()->index(row, 0)).center();
        if (twice) {
            QTest::mouseDClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        } else {
            QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        }
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // renderer goes before the controls it refers to, the controls before their form, and the form
    // before the application.
    ui::Application application;
    ui::Form form{application, "Controls", 300, 200};
    ui::Label label{&form, "Label"};
    ui::CheckBox check{&form, "Check"};
    ui::RadioGroup radio{&form, "Radio"};
    ui::ListBox list{&form, "List"};
    ui::ComboBox combo{&form, "Combo"};
    ui::Edit edit{&form, "Edit"};
    ui::Button button{&form, "Button"};
    ui::Gauge gauge{&form, "Gauge"};
    ui::Lamp lamp{&form, "Lamp"};
    int checkClicks = 0;
    int radioClicks = 0;
    int listClicks = 0;
    int listDoubleClicks = 0;
    int comboChanges = 0;
    int editChanges = 0;
    int buttonClicks = 0;
    std::unique_ptr<FormRenderer> renderer;
    // The top-level widget render() returned; the fixture does not delete it.
    QWidget* window = nullptr;
};

TEST_F(RendererControlsTest, CommonPropertiesAreMirrored) {
    // One control of each kind the fixture has, so that the properties common to them are checked
    // against every widget class. The window is on screen already, which isVisible needs: a child
    // of a hidden window is never visible. No events are processed between setter and check, so
    // each change has to reach the widget at once.
    ui::Control* const controls[] = {&label, &check, &radio, &list, &combo, &edit, &button, &gauge, &lamp};
    for (ui::Control* control : controls) {
        QWidget* w = renderer->widgetFor(*control);
        ASSERT_NE(w, nullptr) << control->name();
        EXPECT_EQ(w->objectName().toStdString(), control->name());
        control->setEnabled(false);
        control->setHint("Hinweis für " + control->name());
        control->setBounds(7, 9, 33, 17);
        EXPECT_FALSE(w->isEnabled()) << control->name();
        EXPECT_EQ(w->toolTip().toStdString(), "Hinweis für " + control->name());
        EXPECT_EQ(w->geometry(), QRect(7, 9, 33, 17)) << control->name();
        control->setVisible(false);
        EXPECT_FALSE(w->isVisible()) << control->name();
        control->setVisible(true);
        EXPECT_TRUE(w->isVisible()) << control->name();
    }
}

TEST_F(RendererControlsTest, LabelShowsPlainTextWithItsAlignmentAndFont) {
    auto* text = widget<QLabel>(label);
    // The text holds an ampersand and a tag on purpose: a label that took mnemonics or rich text
    // would swallow or interpret them. Both must stay as they are.
    label.setText("Müller & Söhne <b>");
    label.setAlignment(ui::Alignment::Right);
    label.setFont(ui::Font{13, true});
    EXPECT_EQ(text->text(), "Müller & Söhne <b>");
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_FALSE(text->wordWrap());
    EXPECT_EQ(text->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_TRUE(text->font().bold());
    // The 13 in the model's font is the height of a line in pixels, ascent plus descent, and not a
    // point size; QFontMetrics measures just that.
    EXPECT_EQ(QFontMetrics(text->font()).height(), 13);
}

// The normal state is no colour of the label's own, exactly as before any warning.
TEST_F(RendererControlsTest, LabelInTheWarningColourDrawsRedAndIsItsOldSelfAfterwards) {
    // The colour is read before the warning, so the end of the test compares with what the label
    // really had and not with a fixed value.
    auto* text = widget<QLabel>(label);
    const QColor normal = text->palette().color(QPalette::WindowText);
    label.setWarning(true);
    const QColor warning = text->palette().color(QPalette::WindowText);
    // Bounds instead of an exact value: the test asks for a clear red and leaves the shade open.
    EXPECT_GT(warning.red(), 150);
    EXPECT_LT(warning.green(), 60);
    EXPECT_NE(warning, normal);
    label.setWarning(false);
    EXPECT_EQ(text->palette().color(QPalette::WindowText), normal);
    // Equal colours are not enough. Qt sets this attribute while a widget has a palette of its
    // own, and clears it when the palette is reset; only then does the label follow later palette
    // changes of its parent again.
    EXPECT_FALSE(text->testAttribute(Qt::WA_SetPalette));
}

// As Onlinetimelabel lies over the right part of CarrierLabel: through a transparent label the text below
// shows, an opaque one covers it with its parent's colour.
TEST(RendererLabel, TransparentLabelLetsTheLabelBelowShowAndAnOpaqueOneCoversIt) {
    ui::Application application;
    ui::Form form{application, "F", 113, 18};
    ui::Label below{&form, "CarrierLabel"};
    ui::Label above{&form, "Onlinetimelabel"};
    below.setBounds(0, 0, 113, 16);
    below.setText("WWWWWWWWWWWWWWWW"); // ink across the whole width
    // The upper label covers x 56 to 112 and gets no text, so dark pixels found there can only
    // come from the label below.
    above.setBounds(56, 0, 57, 16);
    FormRenderer renderer(application);
    QWidget* window = renderer.render(form);
    // Paints the window into an image and counts the pixels darker than middle grey. It starts at
    // x 60, four pixels inside the upper label's left edge, and covers 53 columns of 16 rows.
    const auto inkUnderTheLabelAbove = [&] {
        const QImage image = window->grab().toImage();
        int ink = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 60; x < 113; ++x) {
                ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
            }
        }
        return ink;
    };
    // Nothing has set the transparency yet, so this also pins the default: a label is opaque.
    EXPECT_EQ(inkUnderTheLabelAbove(), 0) << "opaque";
    above.setTransparent(true);
    EXPECT_GT(inkUnderTheLabelAbove(), 0) << "transparent";
    above.setTransparent(false);
    EXPECT_EQ(inkUnderTheLabelAbove(), 0) << "opaque again";
}

// A setter that changes how a control looks or behaves takes effect also when the window stands already
// (a label's transparency: the test above).
TEST_F(RendererControlsTest, EverySetterIsMirroredIntoTheStandingWindow) {
    // The text must be there before the cases run: the edit mask case expects this 7 to show as
    // "07".
    edit.setText("7");
    auto* line = widget<QLineEdit>(edit);
    auto* push = widget<QPushButton>(button);
    auto* box = widget<QComboBox>(combo);
    auto* rows = widget<QListView>(list);
    // Once the native window exists its own flags are asked, since they are what the window system
    // sees; the widget's flags serve before that.
    const auto hasSystemMenu = [this] {
        const Qt::WindowFlags flags =
            window->windowHandle() != nullptr ? window->windowHandle()->flags() : window->windowFlags();
        return flags.testFlag(Qt::WindowCloseButtonHint) && flags.testFlag(Qt::WindowSystemMenuHint);
    };
    // Compares two roles of the widget's own palette, so the check holds whatever colours the
    // style uses.
    const auto listOnButtonFace = [rows] {
        return rows->palette().color(QPalette::Base) == rows->palette().color(QPalette::Button);
    };
    // Works the position out from the screen's available area, which leaves out task bars, with
    // the same whole-number halving on both axes.
    const auto centred = [this] {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        return window->pos() == QPoint(area.x() + (area.width() - form.outerWidth()) / 2,
                                       area.y() + (area.height() - form.height()) / 2);
    };
    struct Case {
        std::function<void()> set;
        std::function<bool()> shown;
        const char* what;
    };
    // The cases run in this order on the same window, and several build on the one before: the
    // system menu is taken away and then returned, a length of 5 is lifted again by 0, which
    // brings QLineEdit back to its default of 32767, and tab stop and background are switched both
    // ways. A new case should not disturb the state a later one starts from.
    const Case cases[] = {
        {[this] { form.setBorder(ui::Form::Border::DialogWithoutSystemMenu); },
         [&] { return !hasSystemMenu(); }, "Form::setBorder without system menu"},
        {[this] { form.setBorder(ui::Form::Border::Dialog); }, hasSystemMenu,
         "Form::setBorder with system menu"},
        {[this] { form.setCentred(true); }, centred, "Form::setCentred"},
        {[this] { edit.setMaxLength(5); }, [line] { return line->maxLength() == 5; }, "Edit::setMaxLength"},
        {[this] { edit.setMaxLength(0); }, [line] { return line->maxLength() == 32767; },
         "Edit::setMaxLength 0"},
        // Qt leaves out the blank of a mask when it is a blank; the number set shows in two digits.
        {[this] { edit.setEditMask("00;1; "); },
         [line] { return line->inputMask() == "00" && line->text() == "07"; }, "Edit::setEditMask"},
        {[this] { button.setTabStop(false); }, [push] { return push->focusPolicy() == Qt::ClickFocus; },
         "Button::setTabStop off"},
        {[this] { button.setTabStop(true); }, [push] { return push->focusPolicy() == Qt::StrongFocus; },
         "Button::setTabStop on"},
        {[this] { combo.setDropDownCount(4); }, [box] { return box->maxVisibleItems() == 4; },
         "ComboBox::setDropDownCount"},
        {[this] { list.setButtonFaceBackground(true); }, listOnButtonFace,
         "ListBox::setButtonFaceBackground on"},
        {[this] { list.setButtonFaceBackground(false); }, [&] { return !listOnButtonFace(); },
         "ListBox::setButtonFaceBackground off"},
    };
    for (const Case& c : cases) {
        c.set();
        // An expectation and not an assertion, so one setter that fails does not hide the results
        // of those after it.
        EXPECT_TRUE(c.shown()) << c.what;
    }
}

// A change by the program runs the handler too, once. The widget follows the model and must not
// report that change back, or the count would be 2 after setChecked. The user's click then takes
// the other way, from widget to model, and adds exactly one.
TEST_F(RendererControlsTest, CheckBoxRunsItsHandlerOncePerChange) {
    auto* box = widget<QCheckBox>(check);
    EXPECT_EQ(box->text(), "  &Immer im Vordergrund");
    check.setChecked(true); // by the program
    EXPECT_EQ(checkClicks, 1);
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton); // by the user
    EXPECT_EQ(checkClicks, 2);
    EXPECT_FALSE(check.checked());
    EXPECT_FALSE(box->isChecked());
}

// Four items in two columns make two rows, filled downwards: buttons 0 and 1 share the first
// column, 2 and 3 the second. Hence 0 and 1 have the same x, 0 and 2 the same y. The positions are
// compared with each other, not with pixels, which depend on the style.
TEST_F(RendererControlsTest, RadioGroupLaysOutItsButtonsColumnByColumn) {
    EXPECT_EQ(widget<QGroupBox>(radio)->title(), "&COM-Port");
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(radioButton(i), nullptr);
        EXPECT_EQ(radioButton(i)->text(), QString(" %1").arg(i + 1));
    }
    EXPECT_EQ(radioButton(0)->x(), radioButton(1)->x());
    EXPECT_LT(radioButton(0)->y(), radioButton(1)->y());
    EXPECT_LT(radioButton(0)->x(), radioButton(2)->x());
    EXPECT_EQ(radioButton(0)->y(), radioButton(2)->y());
    // All inside the frame, below the caption.
    const QRect inside = widget<QGroupBox>(radio)->contentsRect();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(inside.contains(radioButton(i)->geometry())) << i;
    }
}

// Unlike the list box, the radio group runs its handler when the program selects an item. Clicking
// the checked button again changes nothing and runs nothing, and neither does clearing the
// selection, so the count ends at 2.
TEST_F(RendererControlsTest, RadioButtonClickSelectsAndRunsTheHandlerOnce) {
    QTest::mouseClick(radioButton(2), Qt::LeftButton);
    EXPECT_EQ(radio.itemIndex(), 2);
    EXPECT_EQ(radioClicks, 1);
    QTest::mouseClick(radioButton(2), Qt::LeftButton); // the checked one again: no change
    EXPECT_EQ(radioClicks, 1);
    radio.setItemIndex(0);
    EXPECT_EQ(radioClicks, 2);
    EXPECT_TRUE(radioButton(0)->isChecked());
    EXPECT_FALSE(radioButton(2)->isChecked());
    // Buttons that exclude each other are hard to clear: Qt ignores unchecking the checked one as
    // long as the exclusion is on. The loop makes sure none stays checked.
    radio.setItemIndex(-1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(radioButton(i)->isChecked()) << i;
    }
    EXPECT_EQ(radioClicks, 2);
}

TEST_F(RendererControlsTest, RadioButtonsMadeLaterAreWatchedForKeys) {
    std::vector<int> keys;
    form.onKeyUp = [&](int key) {
        keys.push_back(key);
    };
    // New items mean new buttons, made after the form was rendered. Key watching set up just once
    // at rendering would miss them.
    radio.setItems({"a", "b"});
    ASSERT_NE(radioButton(1), nullptr);
    QTest::keyRelease(radioButton(1), Qt::Key_F1);
    // The model's handler gets 112 for F1, which is not the value of Qt::Key_F1, so the key is
    // translated on its way.
    EXPECT_EQ(keys, std::vector<int>{112});
}

TEST_F(RendererControlsTest, ListBoxSelectionByTheUserRunsTheHandlerAndByTheProgramNot) {
    auto* box = widget<ListBoxWidget>(list);
    ASSERT_EQ(rowCount(box), 3);
    EXPECT_EQ(box->currentRow(), -1);
    list.setItemIndex(1);
    EXPECT_EQ(box->currentRow(), 1);
    // Qt keeps the current row and the selected rows apart, so both are checked: one without the
    // other would leave the highlight and the model in disagreement.
    EXPECT_TRUE(box->selectionModel()->isSelected(box->model()->index(1, 0)));
    EXPECT_EQ(listClicks, 0);

    clickRow(box, 2);
    EXPECT_EQ(list.itemIndex(), 2);
    EXPECT_EQ(listClicks, 1);
    clickRow(box, 2); // the selected row once more: a click all the same
    EXPECT_EQ(listClicks, 2);
    // Moving by key counts as the user's choice as well: from row 2 up to row 1, with a third run
    // of the handler.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_EQ(listClicks, 3);

    list.setItemIndex(-1);
    EXPECT_EQ(box->currentRow(), -1);
    EXPECT_TRUE(box->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(listClicks, 3);
}

TEST_F(RendererControlsTest, ListBoxDoubleClickRunsTheDoubleClickHandler) {
    auto* box = widget<ListBoxWidget>(list);
    clickRow(box, 0, true);
    EXPECT_EQ(listDoubleClicks, 1);
    EXPECT_EQ(list.itemIndex(), 0);
}

TEST_F(RendererControlsTest, ListBoxTakingTheFocusSelectsNothing) {
    auto* box = widget<ListBoxWidget>(list);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // A Qt item view without a current row makes its first one current when it gets the focus. The
    // list must not do so, because the model would then hold a choice nobody made. The window has
    // to be active first, or no focus arrives.
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_EQ(listClicks, 0);
    EXPECT_EQ(box->currentRow(), -1);
}

// Sorted, the list is Anna, Bernd, Carla. Ahmet goes in front and moves the selected Bernd from 1
// to 2, and removing row 2 takes the selected entry itself. The widget has to follow insertions
// before, removal of and additions after its current row without running the click handler.
TEST_F(RendererControlsTest, ListBoxItemsFollowTheModel) {
    auto* box = widget<ListBoxWidget>(list);
    list.setSorted(true);
    list.setItemIndex(1); // Bernd
    list.addItem("Ahmet");
    list.addItem("Zoe");
    list.removeItem(2); // Bernd
    list.addItem("Ärzte");
    QStringList shown;
    for (int i = 0; i < rowCount(box); ++i) {
        shown << rowText(box, i);
    }
    // The expected rows come from the model, so the test does not fix where sorting puts the
    // umlaut; it asks that both sides agree.
    QStringList expected;
    for (const std::string& item : list.items()) {
        expected << QString::fromStdString(item);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(box->currentRow(), list.itemIndex());
    list.clear();
    EXPECT_EQ(rowCount(box), 0);
    EXPECT_EQ(listClicks, 0);
}

// A phone book of thousands of entries reaches the widget as one insertion, and a reload without one
// entry as one removal.
TEST_F(RendererControlsTest, ListBoxTakesAWholeListInOneStep) {
    auto* box = widget<ListBoxWidget>(list);
    std::vector<std::string> items;
    items.reserve(5000);
    for (int i = 0; i < 5000; ++i) {
        items.push_back("Teilnehmer " + std::to_string(10000 + i));
    }
    // Emptied before the spies are attached: the three names of the fixture would otherwise show
    // up as a removal and spoil the count.
    list.clear();
    const QSignalSpy inserted(box->model(), &QAbstractItemModel::rowsInserted);
    const QSignalSpy removed(box->model(), &QAbstractItemModel::rowsRemoved);
    list.setItems(items);
    EXPECT_EQ(inserted.count(), 1);
    ASSERT_EQ(rowCount(box), 5000);
    // With entry 2500 gone, row 2499 keeps its text and row 2500 shows "Teilnehmer 12501", which
    // was row 2501. The rows compared below are the two ends and the two sides of this gap, where
    // an update off by one would show.
    items.erase(items.begin() + 2500);
    list.setItems(items);
    EXPECT_EQ(removed.count(), 1);
    ASSERT_EQ(rowCount(box), 4999);
    for (int row : {0, 2499, 2500, 4998}) {
        EXPECT_EQ(rowText(box, row).toStdString(), items[static_cast<std::size_t>(row)]) << row;
    }
}

// Selecting and clearing by the program leave the count alone; the one key press in between moves
// from 0 to 1 and runs the handler once.
TEST_F(RendererControlsTest, ComboBoxChoiceOfTheUserRunsTheChangeHandler) {
    auto* box = widget<QComboBox>(combo);
    EXPECT_FALSE(box->isEditable());
    ASSERT_EQ(box->count(), 3);
    combo.setItemIndex(0);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(comboChanges, 0);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(combo.itemIndex(), 1);
    EXPECT_EQ(combo.text(), "Nahzone");
    EXPECT_EQ(comboChanges, 1);
    combo.clear();
    EXPECT_EQ(box->count(), 0);
    EXPECT_EQ(comboChanges, 1);
}

// The handler runs per keystroke, twice for "ab". The model's setText adds one run of its own; if
// the line edit reported the text it was given back as an edit, the count would reach 4.
TEST_F(RendererControlsTest, EditForwardsEveryEditAndShowsTheModelsText) {
    auto* line = widget<QLineEdit>(edit);
    QTest::keyClicks(line, "ab");
    EXPECT_EQ(edit.text(), "ab");
    EXPECT_EQ(editChanges, 2);
    edit.setText("Programm"); // by the program: one change, shown
    EXPECT_EQ(line->text(), "Programm");
    EXPECT_EQ(editChanges, 3);
}

// Renders on request instead of in the constructor, so that a test can set the edit's length, mask
// and text first and see them arrive with the widget's creation.
class RendererEditTest : public ::testing::Test {
  protected:
    // Meant to be called once in a test, after the edit is set up; it shows the form and returns
    // the line edit to type into.
    QLineEdit* render() {
        edit.setBounds(0, 0, 150, 22);
        renderer = std::make_unique<FormRenderer>(application);
        renderer->render(form);
        form.show();
        return qobject_cast<QLineEdit*>(renderer->widgetFor(edit));
    }
    ui::Application application;
    ui::Form form{application, "EditForm", 160, 30};
    ui::Edit edit{&form, "Edit"};
    std::unique_ptr<FormRenderer> renderer;
};

// As the editor path is typed: case and umlauts stay, the cursor stays where the user left it.
TEST_F(RendererEditTest, TypedTextReachesTheModelAsTypedWithinTheMaximumLength) {
    edit.setMaxLength(10);
    QLineEdit* line = render();
    EXPECT_EQ(line->maxLength(), 10);
    QTest::keyClicks(line, "Vim");
    EXPECT_EQ(edit.text(), "Vim");
    EXPECT_EQ(line->cursorPosition(), 3);
    // Typing goes on after the V: "ä" and "x" give "Växim" with the cursor at 3. Were the model's
    // text written back into the widget after each key, the cursor would jump to the end and the
    // "x" would land there.
    line->setCursorPosition(1);
    QTest::sendKeyEvent(QTest::Click, line, Qt::Key_Adiaeresis, QStringLiteral("ä"), Qt::NoModifier);
    QTest::keyClicks(line, "x");
    EXPECT_EQ(edit.text(), "Växim");
    EXPECT_EQ(line->text(), "Växim");
    EXPECT_EQ(line->cursorPosition(), 3);
    // Five characters stand already and ten are allowed, so five of the nine digits get in and the
    // others are dropped. The length is counted in characters of the QString; in the model's UTF-8
    // the "ä" takes two bytes.
    QTest::keyClicks(line, "123456789");
    EXPECT_EQ(line->text().size(), 10);
    EXPECT_EQ(edit.text(), line->text().toStdString());
}

// A delay below 10 set by the program shows with a leading zero and stays the same number in the model;
// what the user types is taken as typed, one digit as well as two.
TEST_F(RendererEditTest, TwoDigitMaskHoldsOneOrTwoDigits) {
    edit.setEditMask("00;1; ");
    edit.setText("3");
    QLineEdit* line = render();
    EXPECT_EQ(line->text(), "03");
    // The leading zero belongs to the display. It must not come back to the model as an edit, or 3
    // would turn into "03".
    EXPECT_EQ(edit.text(), "3");
    edit.setText("11");
    EXPECT_EQ(line->text(), "11");
    line->selectAll();
    QTest::keyClicks(line, "7");
    EXPECT_EQ(edit.text(), "7");
    EXPECT_EQ(line->text(), "7");
    line->selectAll();
    // The mask has room for two digits, so the 5 is refused and "12" remains; Backspace then
    // leaves the valid single digit "1".
    QTest::keyClicks(line, "125");
    EXPECT_EQ(edit.text(), "12");
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "1");
}

TEST_F(RendererControlsTest, ButtonShowsCaptionFontAndGlyphAndForwardsClicks) {
    auto* push = widget<QPushButton>(button);
    EXPECT_EQ(push->text(), "&Hinzufügen");
    EXPECT_EQ(push->focusPolicy(), Qt::StrongFocus);
    QTest::mouseClick(push, Qt::LeftButton);
    EXPECT_EQ(buttonClicks, 1);
    button.setFont(ui::Font{13, true});
    EXPECT_TRUE(push->font().bold());
    EXPECT_TRUE(push->icon().isNull());
    button.setGlyph(ui::Button::Glyph::ArrowUp);
    EXPECT_FALSE(push->icon().isNull());
    // The click after this one must leave the count at 1: a disabled button forwards nothing.
    button.setEnabled(false);
    QTest::mouseClick(push, Qt::LeftButton);
    EXPECT_EQ(buttonClicks, 1);
}

TEST_F(RendererControlsTest, FocusRequestsMoveTheFocus) {
    // A widget has the focus only while its window is the active one, so the test waits for that
    // before it asks for hasFocus.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    button.setFocus();
    EXPECT_TRUE(renderer->widgetFor(button)->hasFocus());
    edit.setFocus();
    EXPECT_TRUE(renderer->widgetFor(edit)->hasFocus());
    list.setFocus();
    EXPECT_TRUE(renderer->widgetFor(list)->hasFocus());
    // Enter presses the focused button.
    button.setFocus();
    QTest::keyClick(renderer->widgetFor(button), Qt::Key_Return);
    EXPECT_EQ(buttonClicks, 1);
}

TEST(RendererButton, ButtonWithoutTabStopTakesNoTabFocus) {
    ui::Application application;
    ui::Form form{application, "F", 100, 30};
    ui::Button button{&form, "StartStopButton"};
    // Set before rendering, where the test of the setters switches it on a standing window. The
    // button can still be focused by a click, just not reached with Tab.
    button.setTabStop(false);
    FormRenderer renderer(application);
    renderer.render(form);
    EXPECT_EQ(renderer.widgetFor(button)->focusPolicy(), Qt::ClickFocus);
}

TEST_F(RendererControlsTest, GaugePaintsTheFilledPartBlueAndTheRestInTheButtonColour) {
    auto* bar = qobject_cast<GaugeWidget*>(renderer->widgetFor(gauge));
    ASSERT_NE(bar, nullptr);
    gauge.setMaximum(50);
    gauge.setProgress(27);
    EXPECT_EQ(bar->maximum(), 50);
    EXPECT_EQ(bar->progress(), 27);
    // 27 of 50 on a width of 100 pixels gives 27 * 100 / 50 = 54. The columns 0 to 53 are blue and
    // column 54 is the first of the rest, which the pixels at 53 and 54 check on both sides of the
    // edge.
    EXPECT_EQ(bar->filledWidth(), 54);
    const QImage image = bar->grab().toImage();
    EXPECT_EQ(image.pixelColor(1, 5), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(53, 5), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(54, 5), bar->palette().color(QPalette::Button));
    EXPECT_EQ(image.pixelColor(99, 9), bar->palette().color(QPalette::Button));
    gauge.setMaximum(20); // pulls the progress down to it: full
    // The progress of 27 has become 20, so the bar is 20 * 100 / 20 = 100 wide. Without that limit
    // it would come to 135, more than the gauge has.
    EXPECT_EQ(bar->filledWidth(), 100);
}

TEST_F(RendererControlsTest, LampShowsItsPicture) {
    auto* led = qobject_cast<LampWidget*>(renderer->widgetFor(lamp));
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(led->state(), LampWidget::State::None);
    // The whole window is painted, not the lamp alone, so a lamp without a picture yields what
    // lies behind it. The lamp is a direct child of the window, so its geometry can be used as a
    // position in the image, here the pixel (117, 174).
    const QColor background = window->grab().toImage().pixelColor(led->geometry().center());
    lamp.setPicture(ui::Lamp::Picture::Lit);
    EXPECT_EQ(led->state(), LampWidget::State::Lit);
    const QColor lit = window->grab().toImage().pixelColor(led->geometry().center());
    lamp.setPicture(ui::Lamp::Picture::Dark);
    const QColor dark = window->grab().toImage().pixelColor(led->geometry().center());
    EXPECT_NE(lit, background);
    // The colours are compared with each other, so the pictures may change in shade as long as lit
    // is greener than dark and clearly more green than red.
    EXPECT_GT(lit.green(), dark.green());
    EXPECT_GT(lit.green(), 2 * lit.red());
}

TEST(RendererPanel, PanelIsASunkenFrameWithItsCaptionCentred) {
    ui::Application application;
    ui::Form form{application, "F", 120, 60};
    ui::Panel panel{&form, "NrCountPanel"};
    ui::GroupBox group{&form, "Gruppe"};
    ui::Bevel bevel{&form, "Bevel1"};
    panel.setCaption("12 Einträge");
    group.setCaption("&Beginn einer Verbindung");
    FormRenderer renderer(application);
    renderer.render(form);
    // A QLabel is a QFrame too, so one widget gives both the sunken border and the centred
    // caption.
    auto* frame = qobject_cast<QLabel*>(renderer.widgetFor(panel));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(frame->frameShape(), QFrame::Panel);
    EXPECT_EQ(frame->text(), "12 Einträge");
    EXPECT_EQ(frame->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(qobject_cast<QGroupBox*>(renderer.widgetFor(group))->title(), "&Beginn einer Verbindung");
    EXPECT_EQ(qobject_cast<QFrame*>(renderer.widgetFor(bevel))->frameShadow(), QFrame::Sunken);
}

TEST(RendererNotebook, PagesAreTabsAndTheUsersTabChangeOpensThePage) {
    ui::Application application;
    ui::Form form{application, "F", 200, 150};
    ui::Notebook notebook{&form, "Register", {"Ansicht", "Gebühren", "Info"}};
    ui::Label onInfo{&notebook.page(2), "Label12"};
    notebook.setBounds(0, 0, 200, 120);
    // Chosen before rendering, so the tab widget has to open on the second page and not on its
    // first.
    notebook.setPageIndex(1);
    FormRenderer renderer(application);
    renderer.render(form);
    auto* tabs = qobject_cast<QTabWidget*>(renderer.widgetFor(notebook));
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(1), "Gebühren");
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(QFontMetrics(tabs->tabBar()->font()).height(), 11);
    EXPECT_EQ(renderer.widgetFor(onInfo)->parentWidget(), renderer.widgetFor(notebook.page(2)));
    // The tabs are written 11 pixels high, the labels on the pages 13. The smaller font has to
    // stay with the tab bar and not be inherited by what stands on the pages.
    EXPECT_EQ(QFontMetrics(renderer.widgetFor(onInfo)->font()).height(), 13);

    tabs->setCurrentIndex(2); // as a click on the tab does
    EXPECT_EQ(notebook.pageIndex(), 2);
    EXPECT_EQ(notebook.activePageCaption(), "Info");
    // The opposite direction: the model opens a page by its caption and the tab widget follows to
    // index 0.
    notebook.openPage("Ansicht");
    EXPECT_EQ(tabs->currentIndex(), 0);
}

} // namespace
} // namespace quendal::qt

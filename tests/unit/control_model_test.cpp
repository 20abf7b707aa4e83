// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/application.h"
#include "ui/controls/button.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/form.h"
#include "ui/controls/gauge.h"
#include "ui/controls/label.h"
#include "ui/controls/list_box.h"
#include "ui/controls/notebook.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/timer.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace quendal::ui {
namespace {

// Records what the renderer would be told.
struct Recorder final : ControlObserver {
    // Copies the name and the change in the order of the calls, so a test can compare the whole
    // list with literal pairs.
    void controlChanged(Control& control, Change change) override {
        changes.emplace_back(control.name(), change);
    }
    std::vector<std::pair<std::string, Change>> changes;
};

// Gives each test an application and a form of its own. The members are built in this order, so
// the application exists before the form that is built with it, and as the first form it becomes
// the main form, whose close ends the application.
class ControlModel : public ::testing::Test {
  protected:
    Application application;
    Form form{application, "Testform", 200, 100};
    int clicks = 0;
    std::function<void()> count = [this] {
        ++clicks;
    };
};

// The second setChecked(true) changes nothing, so the three calls give two clicks and two reports.
// The handler runs for changes by the program too.
TEST_F(ControlModel, CheckBoxRunsItsHandlerOnEveryChangeAndOnlyThen) {
    CheckBox box(&form, "Box");
    box.onClick = count;
    Recorder recorder;
    box.setObserver(&recorder);
    box.setChecked(true);
    box.setChecked(true);
    box.setChecked(false);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(recorder.changes.size(), 2u);
}

// Clearing the choice is a change without a button and runs nothing. Index 2 counts once, -1 and 7
// leave no choice, and 0 counts again: two clicks.
TEST_F(ControlModel, RadioGroupRunsItsHandlerOnlyForAButton) {
    RadioGroup group(&form, "Group");
    group.setItems({" 1", " 2", " 3", " 4"});
    group.onClick = count;
    group.setItemIndex(2);
    group.setItemIndex(2);
    group.setItemIndex(-1);
    group.setItemIndex(7); // no such button: cleared, already clear
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_EQ(clicks, 1);
    group.setItemIndex(0);
    EXPECT_EQ(clicks, 2);
}

// addItem returns the place in the sorted order, and the selection follows its item, not its
// index. Mailbox moves from 1 to 2 when arzt arrives at 0, and back to 1 when that is removed.
TEST_F(ControlModel, SortedListBoxTellsWhereAnItemWentAndKeepsItsSelection) {
    ListBox list(&form, "List");
    list.setSorted(true);
    list.onClick = count;
    EXPECT_EQ(list.addItem("Mailbox"), 0);
    EXPECT_EQ(list.addItem("Büro"), 0);
    list.setItemIndex(1); // Mailbox; the program's selection runs nothing
    // Goes before Büro, so the order ignores case: by plain character codes a small a would follow
    // a capital B.
    EXPECT_EQ(list.addItem("arzt"), 0);
    EXPECT_EQ(list.lastItemsEdit().kind, ListBox::ItemsEdit::Kind::Inserted);
    EXPECT_EQ(list.item(list.itemIndex()), "Mailbox");
    EXPECT_EQ(list.addItem("Zentrale"), 3);
    list.removeItem(0);
    EXPECT_EQ(list.lastItemsEdit().index, 0);
    EXPECT_EQ(list.item(list.itemIndex()), "Mailbox");
    // Removing the selected item leaves no selection; it does not pass to a neighbour.
    list.removeItem(list.itemIndex());
    EXPECT_EQ(list.itemIndex(), -1);
    EXPECT_EQ(clicks, 0);
    list.selectByUser(0);
    EXPECT_EQ(clicks, 1);
    list.setItems({"z", "A", "m"});
    EXPECT_EQ(list.items(), (std::vector<std::string>{"A", "m", "z"}));
    EXPECT_EQ(list.itemIndex(), -1);
    list.setItemIndex(3);
    EXPECT_EQ(list.itemIndex(), -1);
}

// A list set in one step holds its items in the order that adding them one by one gives.
TEST_F(ControlModel, SortedListSetInOneStepHasTheOrderOfItemsAddedOneByOne) {
    // Several texts differ only in case, such as müller, MÜLLER and Müller, so the order of near
    // equals must also match, whichever way the list was filled.
    const std::vector<std::string> texts = {"Zoe",  "müller",  "Ärzte",  "MÜLLER", "Straße", "arzt",
                                            "0815", "Strasse", "Müller", "zoë",    "Büro",   "bank"};
    ListBox added(&form, "Added");
    added.setSorted(true);
    for (const std::string& text : texts) {
        added.addItem(text);
    }
    ListBox set(&form, "Set");
    set.setSorted(true);
    set.setItems(texts);
    EXPECT_EQ(set.items(), added.items());
    set.setItems(added.items()); // in order already
    EXPECT_EQ(set.items(), added.items());
}

// A list that shows another's items holds the same texts, not a copy; a later change of either leaves the
// other as it was. A sorted list shows the items of an unsorted one in its own order.
TEST_F(ControlModel, AListSharesTheItemsOfAnother) {
    ListBox first(&form, "First");
    first.setSorted(true);
    first.setItems({"Zoe", "Arzt", "Mailbox"});
    ListBox second(&form, "Second");
    second.setSorted(true);
    second.shareItems(first);
    EXPECT_EQ(second.sharedItems(), first.sharedItems()) << "the same texts";
    EXPECT_EQ(second.itemIndex(), -1);
    // Both lists change after the sharing: first gains Büro, which second never sees, and second
    // loses Arzt at index 0, which first keeps.
    first.addItem("Büro");
    second.removeItem(0);
    EXPECT_EQ(first.items(), (std::vector<std::string>{"Arzt", "Büro", "Mailbox", "Zoe"}));
    EXPECT_EQ(second.items(), (std::vector<std::string>{"Mailbox", "Zoe"}));

    ListBox unsorted(&form, "Unsorted");
    unsorted.setItems({"b", "a"});
    second.shareItems(unsorted);
    EXPECT_EQ(second.items(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(unsorted.items(), (std::vector<std::string>{"b", "a"}));
}

// setItemIndex is the program's choice and changes the text silently; chooseByUser changes it too
// and also runs onChange.
TEST_F(ControlModel, ComboBoxChoiceOfTheUserRunsTheChangeHandler) {
    ComboBox combo(&form, "Combo");
    combo.addItem("City");
    combo.addItem("Fern");
    combo.onChange = count;
    combo.setItemIndex(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(combo.text(), "Fern");
    combo.chooseByUser(0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo.text(), "City");
}

TEST_F(ControlModel, EditRunsItsHandlerOnEveryChangeOfTheTextAlsoByTheProgram) {
    Edit edit(&form, "Edit");
    // The limit is 10 and the text below has 30 characters: the limit binds typing, not setText.
    edit.setMaxLength(10);
    edit.onChange = count;
    edit.setText("/usr/bin/Mousepad --new-window"); // kept as it is, also beyond the typing limit
    EXPECT_EQ(edit.text(), "/usr/bin/Mousepad --new-window");
    edit.setText("/usr/bin/Mousepad --new-window");
    EXPECT_EQ(clicks, 1);
    edit.setText("/usr/bin/mousepad --new-window"); // a change of case is a change
    EXPECT_EQ(clicks, 2);
}

// Each setter tells the renderer what it changed, once, and nothing when the value stays.
TEST_F(ControlModel, EverySetterReportsItsOwnChange) {
    Label label(&form, "Label");
    Edit edit(&form, "Edit");
    Button button(&form, "Button");
    ComboBox combo(&form, "Combo");
    ListBox list(&form, "List");
    struct Case {
        const char* what;
        Control& control;
        std::function<void()> set;
        Change expected;
    };
    // Each value must differ from the control's initial one, or the first call would report
    // nothing and the row would fail.
    const Case cases[] = {
        {"Form::setBorder", form, [&] { form.setBorder(Form::Border::DialogWithoutSystemMenu); },
         Change::Border},
        {"Form::setCentred", form, [&] { form.setCentred(true); }, Change::Centred},
        {"Form::setStayOnTop", form, [&] { form.setStayOnTop(true); }, Change::StayOnTop},
        {"Edit::setMaxLength", edit, [&] { edit.setMaxLength(20); }, Change::MaxLength},
        {"Edit::setEditMask", edit, [&] { edit.setEditMask("00;1; "); }, Change::EditMask},
        {"Button::setTabStop", button, [&] { button.setTabStop(false); }, Change::TabStop},
        {"Button::setGlyph", button, [&] { button.setGlyph(Button::Glyph::ArrowUp); }, Change::Picture},
        {"ComboBox::setDropDownCount", combo, [&] { combo.setDropDownCount(4); }, Change::DropDownCount},
        {"ListBox::setButtonFaceBackground", list, [&] { list.setButtonFaceBackground(true); },
         Change::Background},
        {"Label::setTransparent", label, [&] { label.setTransparent(true); }, Change::Background},
        {"Label::setAlignment", label, [&] { label.setAlignment(Alignment::Right); }, Change::Alignment},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder recorder;
        c.control.setObserver(&recorder);
        // The first call must report exactly one change, the second with the same value none.
        c.set();
        c.set();
        // The controls outlive this round's recorder, so it is detached before it goes out of
        // scope.
        c.control.setObserver(nullptr);
        EXPECT_EQ(recorder.changes,
                  (std::vector<std::pair<std::string, Change>>{{c.control.name(), c.expected}}));
    }
}

// Progress outside the range is ignored, not clamped: 51 and -1 both leave 27. Lowering the
// maximum does pull progress down, from 50 to 10, and a negative maximum is ignored.
TEST_F(ControlModel, GaugeTakesOnlyProgressWithinItsRange) {
    Gauge gauge(&form, "Gauge");
    gauge.setMaximum(50);
    gauge.setProgress(27);
    gauge.setProgress(51);
    gauge.setProgress(-1);
    EXPECT_EQ(gauge.progress(), 27);
    gauge.setProgress(50);
    gauge.setMaximum(10);
    EXPECT_EQ(gauge.progress(), 10);
    gauge.setMaximum(-5);
    EXPECT_EQ(gauge.maximum(), 10);
}

TEST_F(ControlModel, LabelSizedToItsTextFollowsEveryNewText) {
    // Six units a character make the widths easy to follow: Mailbox has 7, so 42, and "Ma..." has
    // 5, so 30.
    const FixedTextMetrics metrics(6);
    form.setTextMetrics(&metrics);
    Label label(&form, "Label");
    label.setText("Mailbox");
    label.setAutoSize(true);
    EXPECT_EQ(label.width(), 42);
    label.setText("Ma...");
    EXPECT_EQ(label.width(), 30);
    label.setAutoSize(false);
    label.setWidth(109);
    label.setText("x");
    EXPECT_EQ(label.width(), 109);
}

// A caption that is not found returns false and leaves the open page as it was. Index -1 means no
// page and gives an empty caption; 3 is past the last index 2 and opens nothing.
TEST_F(ControlModel, NotebookOpensPagesByCaption) {
    Notebook book(&form, "Register", {"Ansicht", "Gebühren", "Optionen"});
    EXPECT_TRUE(book.openPage("Gebühren"));
    EXPECT_EQ(book.pageIndex(), 1);
    EXPECT_FALSE(book.openPage("Nirgends"));
    EXPECT_EQ(book.activePageCaption(), "Gebühren");
    book.setPageIndex(-1);
    EXPECT_EQ(book.activePageCaption(), "");
    book.setPageIndex(3);
    EXPECT_EQ(book.pageIndex(), -1);
}

// The last constructor argument starts the timer, so the first fire counts; the one after stop
// does not, which leaves two of three.
TEST_F(ControlModel, TimerFiresOnlyWhileRunning) {
    Timer timer(&form, "Timer", 1000, true);
    timer.onTimer = count;
    timer.fire();
    timer.stop();
    timer.fire();
    timer.start();
    timer.fire();
    EXPECT_EQ(clicks, 2);
}

// The renderer hears of a stop and start within the handler once, after it: a full interval anew from
// there. A stop alone reaches it after the handler too, and the state is the handler's at once.
TEST_F(ControlModel, TimerTellsOfARestartInItsHandlerOnceAfterIt) {
    Timer timer(&form, "Timer", 1000, true);
    Recorder recorder;
    timer.setObserver(&recorder);
    std::vector<std::pair<std::string, Change>> seenInHandler;
    timer.onTimer = [&] {
        timer.stop();
        EXPECT_FALSE(timer.running());
        timer.start();
        timer.stop();
        timer.start();
        seenInHandler = recorder.changes;
    };
    timer.fire();
    EXPECT_TRUE(seenInHandler.empty());
    // Two stops and two starts shrink to one report. It comes even though the timer runs before
    // and after, since the restart begins a new interval.
    EXPECT_EQ(recorder.changes, (std::vector<std::pair<std::string, Change>>{{"Timer", Change::Running}}));
    EXPECT_TRUE(timer.running());

    recorder.changes.clear();
    timer.onTimer = [&] {
        timer.stop();
        timer.fire(); // stopped: no tick within the tick
        ++clicks;
    };
    timer.fire();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder.changes, (std::vector<std::pair<std::string, Change>>{{"Timer", Change::Running}}));
    EXPECT_FALSE(timer.running());

    recorder.changes.clear(); // outside the handler each change is told at once
    timer.start();
    EXPECT_EQ(recorder.changes.size(), 1U);
    timer.onTimer = count;
    timer.fire();
    EXPECT_EQ(recorder.changes.size(), 1U); // a handler that changes nothing tells nothing
    // The recorder is destroyed before the timer, being declared after it, so it is detached
    // first.
    timer.setObserver(nullptr);
}

TEST_F(ControlModel, FormRunsItsHandlersAsThePlatformWould) {
    std::vector<std::string> events;
    form.onShow = [&] {
        events.push_back("show");
    };
    form.onHide = [&] {
        events.push_back("hide");
    };
    form.onResize = [&] {
        events.push_back("resize");
    };
    int queries = 0;
    form.onCloseQuery = [&] {
        events.push_back("query");
        return ++queries == 2; // refuses the first close, grants the second
    };
    form.onClose = [&] {
        events.push_back("close");
    };
    // Without this the minimise below would be ignored and its resize would be missing from the
    // events.
    form.setMinimizable(true);
    form.setFrameMetrics({20, 3});
    EXPECT_EQ(form.clientHeight(), 100);
    // The client height stays 100 and the frame comes on top: 100 + 20 + 2 x 3 = 126.
    EXPECT_EQ(form.height(), 126);

    form.show();
    form.show();
    form.setHeight(130);
    form.setHeight(130);
    form.setWindowState(Form::WindowState::Minimized);
    EXPECT_FALSE(form.close()); // refused
    EXPECT_TRUE(form.visible());
    EXPECT_FALSE(application.terminated());
    EXPECT_TRUE(form.close());
    // The second show and the second setHeight(130) add no event. The refused close leaves just
    // its query; the granted one runs query, close and hide, in that order.
    EXPECT_EQ(events,
              (std::vector<std::string>{"show", "resize", "resize", "query", "query", "close", "hide"}));
    EXPECT_FALSE(form.visible());
    EXPECT_TRUE(application.terminated()); // the first form is the main form
}

// The window manager may minimise a window that has no minimise (the selection window, the settings
// dialog): such a form stays normal and runs no resize handler.
TEST_F(ControlModel, AFormWithoutMinimiseStaysNormal) {
    // A new form has no minimise until setMinimizable(true), so the call below changes nothing.
    Form dialog(application, "Dialog", 100, 100);
    int resizes = 0;
    dialog.onResize = [&resizes] {
        ++resizes;
    };
    dialog.setWindowState(Form::WindowState::Minimized);
    EXPECT_FALSE(dialog.minimized());
    EXPECT_EQ(resizes, 0);
}

// close returns true because it was granted, yet the application goes on: the fixture's form came
// first and is the main one.
TEST_F(ControlModel, ClosingAFormThatIsNotTheMainFormOnlyHidesIt) {
    Form dialog(application, "Dialog", 100, 100);
    dialog.show();
    EXPECT_TRUE(dialog.close());
    EXPECT_FALSE(dialog.visible());
    EXPECT_FALSE(application.terminated());
}

} // namespace
} // namespace quendal::ui

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt message boxes: the automation record, and the boxes themselves as a user sees and answers them.

#include "platform/dialog_record.h"
#include "qt/qt_dialog_service.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace quendal::qt {
namespace {

using platform::DialogAnswer;
using platform::DialogButtons;
using platform::DialogIcon;

// Nothing here answers a box, so message() has to return by itself once the service has a record
// file.
TEST(ServicesDialogAutomation, AppendsOneEscapedLinePerBoxAndAnswersYesUnlessNo) {
    testing::TempDir dir;
    const std::string record = (dir / "dialogs.txt").string();

    QtDialogService answersYes(record, "");
    EXPECT_EQ(answersYes.message("Sie befinden sich noch Online. Trotzdem beenden ?", "Beenden",
                                 DialogIcon::Question, DialogButtons::YesNo),
              DialogAnswer::Yes);
    // A second service on the same file: the read at the end expects the first service's line too,
    // so each message must append and not truncate.
    QtDialogService answersNo(record, "no");
    EXPECT_EQ(answersNo.message("eins\r\nzwei\tdrei\\vier", "Achtung", DialogIcon::Exclamation,
                                DialogButtons::YesNo),
              DialogAnswer::No);
    // The preset "no" only decides Yes/No boxes. A box with OK alone still answers Ok and is
    // recorded as OK.
    EXPECT_EQ(
        answersNo.message("Die Bibliothek", "Quendal - Programmabbruch", DialogIcon::Stop, DialogButtons::Ok),
        DialogAnswer::Ok);

    // A line is caption, text and answer with a tab between them. Carriage return, line feed, tab
    // and backslash within the text are each written as two characters, so
    // "eins\r\nzwei\tdrei\\vier" stays on one line and adds no separator.
    EXPECT_EQ(testing::readFile(record), "Beenden\tSie befinden sich noch Online. Trotzdem beenden ?\tYes\n"
                                         "Achtung\teins\\r\\nzwei\\tdrei\\\\vier\tNo\n"
                                         "Quendal - Programmabbruch\tDie Bibliothek\tOK\n");
}

TEST(ServicesDialogAutomation, RecordThatCannotBeWrittenIsReportedInGerman) {
    testing::TempDir dir;
    // The directory "fehlt" is never created, so the record file cannot be opened for writing.
    const std::string record = (dir / "fehlt" / "dialogs.txt").string();
    QtDialogService service(record, "");

    ::testing::internal::CaptureStderr();
    // A failed record must not change the answer the caller gets.
    EXPECT_EQ(service.message("Text", "Titel", DialogIcon::Stop, DialogButtons::Ok), DialogAnswer::Ok);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quendal: Kann nicht an das Dialogprotokoll " + record + " anhängen.\n");
}

TEST(ServicesDialogAutomation, FromEnvironmentReadsTheRecordFileAndTheAnswer) {
    testing::TempDir dir;
    const std::string record = (dir / "boxes.txt").string();
    // Declared outside the block so that the service outlives the two scoped variables it was
    // built from.
    std::optional<QtDialogService> service;
    {
        const testing::ScopedEnvironment dialogs("QUENDAL_DIALOGS", record);
        const testing::ScopedEnvironment answer("QUENDAL_ANSWER", "no");
        service = QtDialogService::fromEnvironment();
    }
    // Read once: the environment has been put back by now.
    EXPECT_EQ(service->message("Text", "Titel", DialogIcon::Question, DialogButtons::YesNo),
              DialogAnswer::No);
    EXPECT_EQ(testing::readFile(record), "Titel\tText\tNo\n");
}

// What the user saw of a box.
struct SeenBox {
    QString title;
    QString text;
    // No case expects NoIcon, so a box that was never noted fails the icon comparison.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

// Acts as the user on the next message box that opens: notes what it shows, then answers it. It looks
// for the box on a timer, so it gets there only when the box's own event loop delivers timer events.
class BoxUser {
  public:
    // Construct it before calling message(), which blocks until the box is answered. The timer
    // repeats at interval 0, so it fires in each round of the event loop until a box is found.
    explicit BoxUser(std::function<void(QMessageBox&)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { lookForBox(); });
        timer_.start(0);
    }

    SeenBox seen;

  private:
    void lookForBox() {
        // Null while no modal widget is open or when the modal widget is not a message box; the
        // next timeout looks again.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        // Stopped before the answer so that one BoxUser handles one box and later ticks cannot
        // append to what was seen.
        timer_.stop();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons.append(button->text());
        }
        if (box->defaultButton() != nullptr) {
            seen.defaultButton = box->defaultButton()->text();
        }
        // The answer may close the box, so it comes after everything has been read from it.
        answer_(*box);
    }

    std::function<void(QMessageBox&)> answer_;
    QTimer timer_;
};

// The key goes to the box and not to a button, so the box itself decides what Return or Escape
// means.
void pressKey(QMessageBox& box, Qt::Key key) {
    QTest::keyClick(&box, key);
}

// The text is compared with its mnemonic sign, as in "&Ja". Without a match nothing is clicked and
// the box stays open.
void clickButton(QMessageBox& box, const QString& text) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == text) {
            button->click();
        }
    }
}

TEST(ServicesDialogBox, OkBoxShowsCaptionLinesAndIconAndAnswersOk) {
    struct Case {
        DialogIcon icon;
        QMessageBox::Icon shown;
    };
    // Exclamation and Warning share one picture, since QMessageBox has a single warning icon.
    const Case cases[] = {{DialogIcon::Stop, QMessageBox::Critical},
                          {DialogIcon::Exclamation, QMessageBox::Warning},
                          {DialogIcon::Warning, QMessageBox::Warning},
                          {DialogIcon::Question, QMessageBox::Question},
                          {DialogIcon::Information, QMessageBox::Information}};
    QtDialogService service("", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        // One user per case, because its timer stops after the first box. Escape counts as OK
        // here, OK being the only button.
        BoxUser user([](QMessageBox& box) { pressKey(box, Qt::Key_Escape); });
        // Bound before the box opens and read after message() has returned; the timer fills it in
        // between.
        const SeenBox& seen = user.seen;

        EXPECT_EQ(service.message("Erste Zeile\r\nzweite Zeile", "Achtung", c.icon, DialogButtons::Ok),
                  DialogAnswer::Ok);
        EXPECT_EQ(seen.title, "Achtung");
        // The pair "\r\n" becomes one "\n", so no stray carriage return reaches the box.
        EXPECT_EQ(seen.text, "Erste Zeile\nzweite Zeile");
        EXPECT_EQ(seen.icon, c.shown);
        EXPECT_EQ(seen.buttons, QStringList{"OK"});
    }
}

TEST(ServicesDialogBox, YesNoBoxHasGermanButtonsWithYesAsDefault) {
    struct Case {
        const char* action;
        std::function<void(QMessageBox&)> answer;
        DialogAnswer expected;
    };
    // Return takes the default button. Escape and closing the window both count as No, so leaving
    // the box without a choice never confirms the question.
    const Case cases[] = {
        {"Return", [](QMessageBox& box) { pressKey(box, Qt::Key_Return); }, DialogAnswer::Yes},
        {"Escape", [](QMessageBox& box) { pressKey(box, Qt::Key_Escape); }, DialogAnswer::No},
        {"click Ja", [](QMessageBox& box) { clickButton(box, "&Ja"); }, DialogAnswer::Yes},
        {"click Nein", [](QMessageBox& box) { clickButton(box, "&Nein"); }, DialogAnswer::No},
        {"close the window", [](QMessageBox& box) { box.close(); }, DialogAnswer::No},
    };
    QtDialogService service("", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        BoxUser user(c.answer);
        const SeenBox& seen = user.seen;

        EXPECT_EQ(
            service.message("Trotzdem beenden ?", "Beenden", DialogIcon::Question, DialogButtons::YesNo),
            c.expected);
        EXPECT_EQ(seen.buttons, (QStringList{"&Ja", "&Nein"}));
        EXPECT_EQ(seen.defaultButton, "&Ja");
    }
}

} // namespace
} // namespace quendal::qt

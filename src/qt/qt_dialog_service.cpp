// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/qt_dialog_service.h"

#include "platform/dialog_record.h"
#include "platform/environment.h"
#include "qt/qt_text.h"

#include <utility>

#include <QMessageBox>
#include <QPushButton>

namespace quendal::qt {

namespace {

// Answers the program's message requests with a modal Qt box or, when a record file is named,
// without showing one. message() makes that choice first; otherwise it maps the icon, converts the
// texts and builds one of two button sets. The two strings given at construction are the only
// state, so no box depends on an earlier one.
QMessageBox::Icon boxIcon(platform::DialogIcon icon) {
    switch (icon) {
    case platform::DialogIcon::Stop:
        return QMessageBox::Critical;
    case platform::DialogIcon::Exclamation:
    case platform::DialogIcon::Warning:
        return QMessageBox::Warning;
    case platform::DialogIcon::Question:
        return QMessageBox::Question;
    case platform::DialogIcon::Information:
        return QMessageBox::Information;
    }
    // Reached only by a value that no case names.
    return QMessageBox::NoIcon;
}

// The texts break their lines with CR LF.
QString boxText(std::string_view text) {
    QString result = toQString(text);
    // The pair has to go first: CR LF becomes one LF here, whereas replacing single CRs first
    // would turn it into two and add an empty line.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

} // namespace

QtDialogService::QtDialogService(std::string recordFile, std::string answerSetting)
    : recordFile_(std::move(recordFile)), answerSetting_(std::move(answerSetting)) {}

QtDialogService QtDialogService::fromEnvironment() {
    return {platform::environmentValue("QUENDAL_DIALOGS"), platform::environmentValue("QUENDAL_ANSWER")};
}

platform::DialogAnswer QtDialogService::message(std::string_view text, std::string_view caption,
                                                platform::DialogIcon icon, platform::DialogButtons buttons) {
    if (!recordFile_.empty()) {
        return platform::recordAutomatedBox(recordFile_, answerSetting_, caption, text, buttons);
    }

    QMessageBox box(boxIcon(icon), toQString(caption), boxText(text), QMessageBox::NoButton);
    // Qt would otherwise guess the format and render a text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == platform::DialogButtons::Ok) {
        QPushButton* ok = box.addButton(QMessageBox::Ok);
        ok->setText(QStringLiteral("OK"));
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
        box.exec();
        return platform::DialogAnswer::Ok;
    }
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    yes->setText(QStringLiteral("&Ja"));
    QPushButton* no = box.addButton(QMessageBox::No);
    no->setText(QStringLiteral("&Nein"));
    box.setDefaultButton(yes);
    // Escape or closing the box therefore counts as No, while Enter takes the default, Yes.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes ? platform::DialogAnswer::Yes : platform::DialogAnswer::No;
}

} // namespace quendal::qt

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/headless_dialogs.h"

#include "base/text.h"
#include "platform/dialog_record.h"
#include "platform/environment.h"
#include "platform/standard_error.h"

#include <algorithm>
#include <utility>

namespace quendal::platform {
namespace {

// Answers message boxes without showing them, through one of two routes that message() picks by
// whether recordFile_ is empty. With a record file, the answer setting decides a question and
// write_ is not used. Without one, the answer is fixed and a German line goes to write_. The same
// question can therefore get Yes on one route and No on the other.
std::string_view answerText(DialogAnswer answer) {
    switch (answer) {
    case DialogAnswer::Ok:
        return "OK";
    case DialogAnswer::Yes:
        return "Ja";
    case DialogAnswer::No:
        return "Nein";
    }
    return "OK";
}

} // namespace

// Caption "Quendal", text "Beenden?" LF "Jetzt" and answer No give "Quendal: Beenden? Jetzt
// (Antwort: Nein)".
std::string headlessBoxLine(std::string_view caption, std::string_view text, DialogAnswer answer) {
    // A CR LF, a lone CR or LF and a TAB each become one blank.
    std::string body = oneLine(text);
    std::replace(body.begin(), body.end(), '\t', ' ');
    std::string line(caption);
    line += ": ";
    line += body;
    line += " (Antwort: ";
    line += answerText(answer);
    line += ')';
    return line;
}

// An empty function is replaced here, so message() can call write_ without checking it.
HeadlessDialogs::HeadlessDialogs(std::string recordFile, std::string answerSetting,
                                 std::function<void(const std::string&)> write)
    : recordFile_(std::move(recordFile)), answerSetting_(std::move(answerSetting)),
      write_(write ? std::move(write) : [](const std::string& line) { writeStandardError(line); }) {}

HeadlessDialogs HeadlessDialogs::fromEnvironment() {
    return {environmentValue("QUENDAL_DIALOGS"), environmentValue("QUENDAL_ANSWER")};
}

DialogAnswer HeadlessDialogs::message(std::string_view text, std::string_view caption, DialogIcon /*icon*/,
                                      DialogButtons buttons) {
    if (!recordFile_.empty()) {
        // Caption and text change places here; both are string views, so a mix-up would still
        // compile.
        return recordAutomatedBox(recordFile_, answerSetting_, caption, text, buttons);
    }
    const DialogAnswer answer = buttons == DialogButtons::Ok ? DialogAnswer::Ok : DialogAnswer::No;
    write_(headlessBoxLine(caption, text, answer));
    return answer;
}

} // namespace quendal::platform

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/headless_dialogs.h"

#include "platform/dialog_record.h"
#include "platform/standard_error.h"

#include <cstdlib>
#include <utility>

namespace quendal::platform {
namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name); // NOLINT(concurrency-mt-unsafe): read once at start-up
    return value != nullptr ? std::string(value) : std::string();
}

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

std::string headlessBoxLine(std::string_view caption, std::string_view text, DialogAnswer answer) {
    std::string line(caption);
    line += ": ";
    // A CR LF, a lone CR or LF and a TAB each become one blank.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        line += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
    }
    line += " (Antwort: ";
    line += answerText(answer);
    line += ')';
    return line;
}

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
        return recordAutomatedBox(recordFile_, answerSetting_, caption, text, buttons);
    }
    const DialogAnswer answer = buttons == DialogButtons::Ok ? DialogAnswer::Ok : DialogAnswer::No;
    write_(headlessBoxLine(caption, text, answer));
    return answer;
}

} // namespace quendal::platform

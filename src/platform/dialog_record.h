// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The automation record of a message box: one line per box, "caption TAB text TAB answer", with CR, LF,
// TAB and backslash in the text written as \r, \n, \t and \\. Scripts and end-to-end tests read it.

#include "platform/dialogs.h"

#include <string>
#include <string_view>

namespace quendal::platform {

std::string escapeDialogText(std::string_view text);
std::string dialogAnswerName(DialogAnswer answer);
std::string dialogRecordLine(std::string_view caption, std::string_view text, DialogAnswer answer);

// The answer an automated box gives: OK for an OK box; Yes, or No when QUENDAL_ANSWER is "no".
DialogAnswer automatedAnswer(DialogButtons buttons, std::string_view answerSetting);

// Appends one record line to the file in one write; false when the file cannot be written.
bool appendDialogRecord(const std::string& file, std::string_view caption, std::string_view text,
                        DialogAnswer answer);

// A box that is not shown but recorded (QUENDAL_DIALOGS): appends its line to the record file, telling a
// failure on standard error, and gives the automated answer.
DialogAnswer recordAutomatedBox(const std::string& recordFile, std::string_view answerSetting,
                                std::string_view caption, std::string_view text, DialogButtons buttons);

} // namespace quendal::platform

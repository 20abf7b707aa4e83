// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dialog_record.h"

#include "platform/standard_error.h"
#include "platform/write_all.h"

#include <fcntl.h>
#include <unistd.h>

namespace quendal::platform {

// Turns a message box that is not shown into one tab-separated line appended to a file, and
// chooses its answer. recordAutomatedBox settles the answer first and passes it on to be written,
// so the record and the returned value agree. Escaping both texts leaves exactly two real tabs and
// one line feed in a line. No state is kept between calls; the file is opened and closed for each
// box.
std::string escapeDialogText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        // Doubling keeps the escapes reversible: a line feed becomes \n, while a backslash
        // followed by the letter n becomes \\n.
        case '\\':
            out += "\\\\";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string dialogAnswerName(DialogAnswer answer) {
    switch (answer) {
    case DialogAnswer::Ok:
        return "OK";
    case DialogAnswer::Yes:
        return "Yes";
    case DialogAnswer::No:
        return "No";
    }
    return "OK";
}

std::string dialogRecordLine(std::string_view caption, std::string_view text, DialogAnswer answer) {
    std::string line = escapeDialogText(caption);
    line += '\t';
    line += escapeDialogText(text);
    line += '\t';
    line += dialogAnswerName(answer);
    line += '\n';
    return line;
}

DialogAnswer automatedAnswer(DialogButtons buttons, std::string_view answerSetting) {
    if (buttons == DialogButtons::Ok) {
        return DialogAnswer::Ok;
    }
    // The comparison is exact: "No" or an empty setting also means Yes.
    return answerSetting == "no" ? DialogAnswer::No : DialogAnswer::Yes;
}

bool appendDialogRecord(const std::string& file, std::string_view caption, std::string_view text,
                        DialogAnswer answer) {
    const std::string line = dialogRecordLine(caption, text, answer);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool ok = writeAll(fd, line);
    // The close comes first so that it also runs after a failed write; its own error counts as a
    // failure too.
    return ::close(fd) == 0 && ok;
}

DialogAnswer recordAutomatedBox(const std::string& recordFile, std::string_view answerSetting,
                                std::string_view caption, std::string_view text, DialogButtons buttons) {
    const DialogAnswer answer = automatedAnswer(buttons, answerSetting);
    // A failed record does not change the answer, so the caller carries on as usual.
    if (!appendDialogRecord(recordFile, caption, text, answer)) {
        writeStandardError("Kann nicht an das Dialogprotokoll " + recordFile + " anhängen.");
    }
    return answer;
}

} // namespace quendal::platform

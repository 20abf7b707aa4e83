// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes without a display: one line each, and the answer that changes nothing, without waiting.

#include "platform/headless_dialogs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace quendal::platform {
namespace {

TEST(HeadlessDialogs, EachBoxIsOneLineWithTheAnswerThatChangesNothing) {
    // Declared before the dialogs object, since the lambda keeps a reference to it and adds one
    // element for each line handed over.
    std::vector<std::string> lines;
    HeadlessDialogs dialogs("", "", [&lines](const std::string& line) { lines.push_back(line); });
    struct Case {
        const char* text;
        const char* caption;
        DialogButtons buttons;
        DialogAnswer answer;
        const char* line;
    };
    // The expected answers differ by buttons: an Ok box gives Ok, a YesNo box gives No. In the
    // third text CR LF, a lone CR, a lone LF and a tab each turn into one space, so
    // "eins\r\nZeile" becomes "eins Zeile" with a single space and the output stays one line.
    const Case cases[] = {
        {"Kein Modem an COM2.", "Hinweis", DialogButtons::Ok, DialogAnswer::Ok,
         "Hinweis: Kein Modem an COM2. (Antwort: OK)"},
        {"Möchten Sie die Gesamtgebühren wirklich zurücksetzen?", "Achtung", DialogButtons::YesNo,
         DialogAnswer::No, "Achtung: Möchten Sie die Gesamtgebühren wirklich zurücksetzen? (Antwort: Nein)"},
        {"Zeile eins\r\nZeile zwei\rdrei\nvier\tfünf", "Fehler", DialogButtons::Ok, DialogAnswer::Ok,
         "Fehler: Zeile eins Zeile zwei drei vier fünf (Antwort: OK)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // One dialogs object serves all cases, so without this the second comparison would still
        // find the line of the first.
        lines.clear();
        EXPECT_EQ(dialogs.message(c.text, c.caption, DialogIcon::Question, c.buttons), c.answer);
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
}

// The automation of the windowed program holds here too: recorded instead of told, answered as scripted.
TEST(HeadlessDialogs, WithARecordFileTheBoxIsRecordedAndAnsweredAsScripted) {
    const testing::TempDir dir;
    const std::string record = (dir / "dialogs.log").string();
    std::vector<std::string> lines;
    // Without "no" as the second argument the YesNo box is answered Yes here, the opposite of the
    // answer in the test above.
    HeadlessDialogs yes(record, "", [&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(yes.message("Trotzdem beenden ?", "Beenden", DialogIcon::Question, DialogButtons::YesNo),
              DialogAnswer::Yes);
    HeadlessDialogs no(record, "no", [&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(no.message("Löschen?", "Frage", DialogIcon::Question, DialogButtons::YesNo), DialogAnswer::No);
    EXPECT_EQ(lines, std::vector<std::string>{});
    // Both objects write to the same path, so the second must append and not start the file anew.
    // Both are still alive at this point, so an entry has to be in the file by the time message()
    // returns. The fields are caption, text and answer, separated by tabs.
    EXPECT_EQ(testing::readFile(dir / "dialogs.log"),
              "Beenden\tTrotzdem beenden ?\tYes\nFrage\tLöschen?\tNo\n");
}

} // namespace
} // namespace quendal::platform

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting with the session: the copy of the desktop entry in the autostart directory.

#include "platform/autostart.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quendal::platform {
namespace {

// Tests the autostart entry in two stages: first the text that autostartEntry() makes from this
// sample and a command, then the file that switchAutostart() writes or removes in a temporary
// configuration directory. The sample has Exec, TryExec and an action group with an Exec of its
// own, so the tests can tell which lines are replaced and which are dropped.
constexpr const char* kEntry = "[Desktop Entry]\n"
                               "Type=Application\n"
                               "Name=Quendal\n"
                               "Exec=quendal\n"
                               "TryExec=quendal\n"
                               "Actions=report;\n"
                               "Terminal=false\n"
                               "\n"
                               "[Desktop Action report]\n"
                               "Name=Auswertung anzeigen\n"
                               "Exec=quendal --report --show\n";

// The Exec line of the entry made for the command.
std::string execLineFor(const std::vector<std::string>& command) {
    const std::string entry = autostartEntry(kEntry, command);
    // The newline in the search keeps TryExec= from matching, and the + 1 steps over it. Without
    // an Exec line npos + 1 is 0, so the first line of the entry comes back and the comparison
    // fails.
    const std::size_t start = entry.find("\nExec=") + 1;
    return entry.substr(start, entry.find('\n', start) - start);
}

// The quoting of the desktop entry rules: reserved characters quote the argument, inside the quotes
// '"', '`', '$' and '\' are escaped, '%' is doubled; then the line's own escapes double every backslash.
TEST(AutostartEntry, QuotesAndEscapesEveryArgument) {
    struct Case {
        std::vector<std::string> command;
        const char* exec;
    };
    // The expected texts are C++ literals, so each backslash in the entry is written twice here. A
    // quote in an argument becomes \" by the quoting and \\" by the line's escapes; a single
    // backslash becomes two and then four. The newline becomes \n with one backslash, as it is
    // escaped by the line's rules alone. A space or a semicolon brings the quotes, while the
    // percent sign is doubled without them.
    const Case cases[] = {
        {{"/usr/bin/quendal"}, "Exec=/usr/bin/quendal"},
        {{"/opt/q/bin/quendal", "--home", "/home/u/Meine Gebühren", "--simulate"},
         "Exec=/opt/q/bin/quendal --home \"/home/u/Meine Gebühren\" --simulate"},
        {{"/q", "--home", "/a\"b$c`d"}, "Exec=/q --home \"/a\\\\\"b\\\\$c\\\\`d\""},
        {{"/q", "--home", "/a\\b"}, "Exec=/q --home \"/a\\\\\\\\b\""},
        {{"/q", "--home", "/100%"}, "Exec=/q --home /100%%"},
        {{"/q", "--home", "/a;b"}, "Exec=/q --home \"/a;b\""},
        {{"/q", "--home", "/zeile\nzwei"}, "Exec=/q --home \"/zeile\\nzwei\""},
    };
    for (const Case& c : cases) {
        // The expected line is printed with a failure to tell which case it was.
        EXPECT_EQ(execLineFor(c.command), c.exec) << c.exec;
    }
}

// The session only starts the entry: its actions would start "quendal" from the PATH, not the program the
// entry names, so they are left out.
TEST(AutostartEntry, SetsExecAndTryExecAndLeavesOutTheActions) {
    // The blank line before the action group stays; the Actions key and the group itself go.
    EXPECT_EQ(autostartEntry(kEntry, {"/usr/bin/quendal"}), "[Desktop Entry]\n"
                                                            "Type=Application\n"
                                                            "Name=Quendal\n"
                                                            "Exec=/usr/bin/quendal\n"
                                                            "TryExec=/usr/bin/quendal\n"
                                                            "Terminal=false\n"
                                                            "\n");
    // The sample here has neither key, and both are added after the last line.
    EXPECT_EQ(autostartEntry("[Desktop Entry]\nName=Quendal\n", {"/q"}),
              "[Desktop Entry]\nName=Quendal\nExec=/q\nTryExec=/q\n")
        << "an entry without Exec gets one";
    // The byte FF cannot occur in UTF-8, and an argument that holds it makes the whole entry
    // empty.
    EXPECT_EQ(autostartEntry(kEntry, {"/q", "--home", "/a\xFF"}), "") << "not UTF-8";
}

// The mask drops the file type and keeps the permission bits with setuid, setgid and sticky. If
// stat fails, the zeroed structure gives 0, which matches none of the modes expected below.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// The steps build on each other in one directory: switch on, on again, off, off again.
TEST(Autostart, OnWritesTheEntryAndOffRemovesIt) {
    testing::TempDir dir;
    // Not created here, so switching on has to make both this directory and autostart below it.
    const std::filesystem::path config = dir / "konfig";
    const std::filesystem::path file = config / "autostart/quendal.desktop";

    const AutostartOutcome on = switchAutostart(true, config, kEntry, {"/usr/bin/quendal"});
    EXPECT_TRUE(on.done);
    EXPECT_EQ(on.text, "Quendal startet von nun an mit der Sitzung: " + file.string() + " ist angelegt.");
    EXPECT_EQ(testing::readFile(file), autostartEntry(kEntry, {"/usr/bin/quendal"}));
    EXPECT_EQ(modeOf(file), 0644u);
    EXPECT_EQ(modeOf(config), 0700u);
    EXPECT_EQ(modeOf(config / "autostart"), 0700u);
    EXPECT_TRUE(switchAutostart(true, config, kEntry, {"/q"}).done) << "written again over the old one";
    // Counts the entries up to the default-constructed end iterator; a leftover beside
    // quendal.desktop would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(config / "autostart"), {}), 1)
        << "no temporary file left";

    // Switching off needs no command, so an empty one is passed.
    const AutostartOutcome off = switchAutostart(false, config, kEntry, {});
    EXPECT_TRUE(off.done);
    EXPECT_EQ(off.text, "Quendal startet nicht mehr mit der Sitzung: " + file.string() + " ist entfernt.");
    EXPECT_FALSE(std::filesystem::exists(file));
    // Nothing left to remove still counts as done; the text alone tells the difference.
    const AutostartOutcome again = switchAutostart(false, config, kEntry, {});
    EXPECT_TRUE(again.done);
    EXPECT_EQ(again.text, "Quendal startet nicht mit der Sitzung: " + file.string() + " gibt es nicht.");
}

TEST(Autostart, WhatCannotBeDoneIsTold) {
    testing::TempDir dir;
    // A plain file where the configuration directory should be stops the creation whatever rights
    // the test runs with, which a missing permission would not do for root.
    testing::writeFile(dir / "datei", "");
    const AutostartOutcome blocked = switchAutostart(true, dir / "datei", kEntry, {"/q"});
    EXPECT_FALSE(blocked.done);
    // The message names both the directory wanted and the parent that is in the way.
    EXPECT_EQ(blocked.text, "Das Verzeichnis " + (dir / "datei/autostart").string() +
                                " kann nicht angelegt werden: " + (dir / "datei").string() +
                                " ist kein Verzeichnis.");

    // A directory with something in it stands in place of the entry, so removing it as a single
    // file fails.
    std::filesystem::create_directories(dir / "konfig/autostart/quendal.desktop/voll");
    const AutostartOutcome directory = switchAutostart(false, dir / "konfig", kEntry, {});
    EXPECT_FALSE(directory.done);
    // Only the beginning is compared; the reason that follows is left open and printed if the
    // check fails.
    EXPECT_TRUE(directory.text.starts_with("Kann " + (dir / "konfig/autostart/quendal.desktop").string() +
                                           " nicht entfernen: "))
        << directory.text;

    EXPECT_FALSE(switchAutostart(true, "", kEntry, {"/q"}).done) << "no configuration directory at all";
}

} // namespace
} // namespace quendal::platform

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder TARIF/ of the rule-file tariff library: which files are read, in which order, and that
// nothing but a regular file is ever opened.

#include "rule_folder.h"
#include "support/temp_dir.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quendal::rules {
namespace {

// The folder gets one entry of each kind, and the result is compared with a table, entry by entry.
// Four names leave no trace in it: "a.rst~", ".a.rst", "notes.txt" and "b.RST", as the ending
// counts in small letters only. A name that ends in .rst but cannot be read stays in the list with
// its reason.
TEST(RuleFolder, ReadsTheRstFilesInTheOrderOfTheirNamesAndOpensNothingButRegularFiles) {
    const testing::TempDir dir;
    const std::filesystem::path folder = dir / "TARIF";
    std::filesystem::create_directory(folder);
    testing::writeFile(folder / "b.rst", "name=B\n");
    testing::writeFile(folder / "a.rst", "name=A\n");
    testing::writeFile(folder / "C.rst", "name=C\n");
    testing::writeFile(folder / "10_x.rst", "name=X\n");
    testing::writeFile(folder / "a.rst~", "an editor's copy");
    testing::writeFile(folder / ".a.rst", "a hidden file");
    testing::writeFile(folder / "notes.txt", "not a rule file");
    testing::writeFile(folder / "b.RST", "another ending");
    testing::writeFile(dir / "elsewhere.rst", "name=Link\n");
    std::filesystem::create_symlink(dir / "elsewhere.rst", folder / "link.rst");
    std::filesystem::create_symlink(dir / "nowhere.rst", folder / "dangling.rst");
    std::filesystem::create_directory(folder / "dir.rst");
    // Opening a FIFO for reading waits until a writer opens it, and none does here. The symbolic
    // link to it, made next, must be judged by its target in the same way.
    ASSERT_EQ(::mkfifo((folder / "fifo.rst").c_str(), 0600), 0);
    std::filesystem::create_symlink(folder / "fifo.rst", folder / "link to fifo.rst");
    testing::writeFile(folder / "large.rst", std::string(kMaxRuleFileSize + 1, '#'));
    testing::writeFile(folder / "limit.rst", std::string(kMaxRuleFileSize, '#'));

    // Run aside, so that a read blocked on the FIFO fails the test instead of hanging it.
    auto reading = std::async(std::launch::async, [&folder] { return readRuleFolder(folder); });
    // Opening the FIFO for writing releases a blocked reader, and closing it gives that reader an
    // end of file; without this the get() below would wait for ever. O_NONBLOCK keeps the test
    // itself from waiting when there is no reader.
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ::close(::open((folder / "fifo.rst").c_str(), O_WRONLY | O_NONBLOCK));
        ADD_FAILURE() << "the read blocked";
    }
    const RuleFolder read = reading.get();

    EXPECT_EQ(read.state, RuleFolder::State::Read);
    struct Expected {
        const char* name;
        const char* text; // null: not read
        const char* problem;
    };
    // Names are ordered by byte value: digits, capitals, small letters. "link to fifo.rst"
    // precedes "link.rst" because a blank (0x20) sorts before a dot (0x2E).
    const Expected expected[] = {
        {"10_x.rst", "name=X\n", ""},
        {"C.rst", "name=C\n", ""},
        {"a.rst", "name=A\n", ""},
        {"b.rst", "name=B\n", ""},
        {"dangling.rst", nullptr, "ist nicht da (eine symbolische Verknüpfung ins Leere?)"},
        {"dir.rst", nullptr, "ist keine gewöhnliche Datei"},
        {"fifo.rst", nullptr, "ist keine gewöhnliche Datei"},
        {"large.rst", nullptr, "ist größer als 256 KiB"},
        {"limit.rst", "", ""},
        {"link to fifo.rst", nullptr, "ist keine gewöhnliche Datei"},
        {"link.rst", "name=Link\n", ""},
    };
    // The loop indexes the table by the size of the result, so a different count has to end the
    // test here.
    ASSERT_EQ(read.files.size(), std::size(expected));
    for (std::size_t i = 0; i < read.files.size(); ++i) {
        const RuleFileText& file = read.files[i];
        SCOPED_TRACE(file.fileName);
        EXPECT_EQ(file.fileName, expected[i].name);
        EXPECT_EQ(file.read, expected[i].text != nullptr);
        if (expected[i].text != nullptr && *expected[i].text != '\0') {
            EXPECT_EQ(file.text, expected[i].text);
        }
        EXPECT_EQ(file.problem, expected[i].problem);
    }
    // Entry 8 is limit.rst, whose empty text in the table means "read, contents not compared".
    // Exactly the maximum size is still read; large.rst, one byte longer, is not.
    EXPECT_EQ(read.files[8].text.size(), kMaxRuleFileSize);
}

TEST(RuleFolder, TellsAMissingFolderFromAFileInItsPlace) {
    const testing::TempDir dir;
    EXPECT_EQ(readRuleFolder(dir / "TARIF").state, RuleFolder::State::Missing);
    testing::writeFile(dir / "TARIF", "a file");
    EXPECT_EQ(readRuleFolder(dir / "TARIF").state, RuleFolder::State::NotAFolder);
    std::filesystem::remove(dir / "TARIF");
    std::filesystem::create_directory(dir / "TARIF");
    const RuleFolder empty = readRuleFolder(dir / "TARIF");
    EXPECT_EQ(empty.state, RuleFolder::State::Read);
    EXPECT_TRUE(empty.files.empty());
}

} // namespace
} // namespace quendal::rules

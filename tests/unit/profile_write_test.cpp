// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing profile files: where writeString puts a value and what it keeps.

#include "store/profile.h"
#include "support/temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace quendal {
namespace {

using profile::readString;
using profile::writeString;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;
using namespace std::string_literals;

// Checks what writeString leaves in a file, mostly by comparing the whole content byte for byte. A
// table pairs the content before a write with the content after it and runs through one
// parameterised test; it fixes where a new key or section goes, which line ends are used and which
// lines stay as they were. The tests after it cover values and names read back through readString
// and keyNames, writes that must not touch the file on disk, and separator lines that add up
// instead of replacing one another.
struct WriteCase {
    const char* name;
    std::string before; // "" with missing = true: no file
    std::string section;
    std::string key;
    std::string value;
    std::string after;
    // Tells a file that does not exist from an empty one, which an empty before cannot do: NewFile
    // and EmptyFile differ just here. It stands last and has a default so that rows can leave it
    // out.
    bool missing = false;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << c.name;
}

// A key is looked up in the first copy of its section, so AddToTheFirstCopyOfASection adds B
// although a later copy has it. A replaced line is built anew from the file's key spelling, the
// new value and the line end that comes first in the file: in TheFirstLineEndOfAMixedFileWins the
// line K=1 ended in CR LF, but K=2 ends in LF like the section line.
std::vector<WriteCase> writeCases() {
    return {
        {"NewFile", "", "Window", "Top", "100", "[Window]\r\nTop=100\r\n", true},
        {"EmptyFile", "", "Window", "Top", "100", "[Window]\r\nTop=100\r\n"},
        {"ReplaceInPlaceKeepsOtherLinesByteForByte",
         "; Quendal\n[Window]\r\nTop=1\nLeft = 2 \r\n\r\n[Options]\rEditor=x\r", "window", "LEFT", "250",
         "; Quendal\n[Window]\r\nTop=1\nLeft=250\n\r\n[Options]\rEditor=x\r"},
        {"ReplaceKeepsTheKeySpellingOfTheFile", "[Fonebook]\r\nMüller=1\r\n", "FONEBOOK", "MÜLLER", "2",
         "[Fonebook]\r\nMüller=2\r\n"},
        {"ReplaceOnlyTheFirstOfTwoKeys", "[S]\r\nK=1\r\nk=2\r\n", "S", "K", "3", "[S]\r\nK=3\r\nk=2\r\n"},
        {"ReplaceInTheFirstCopyOfASection", "[S]\r\nK=1\r\n[T]\r\n[S]\r\nK=2\r\n", "S", "K", "3",
         "[S]\r\nK=3\r\n[T]\r\n[S]\r\nK=2\r\n"},
        {"ReplaceTheLastLineWithoutLineEnd", "[S]\r\nK=1", "S", "K", "2", "[S]\r\nK=2\r\n"},
        {"ReplaceAQuotedValue", "[S]\r\nK=\"a\"\r\n", "S", "K", "a", "[S]\r\nK=a\r\n"},
        {"ReplaceAWindows1252LineWritesUtf8", "[Fonebook]\r\nM\xFCller=1\r\nX=\xE4\r\n", "Fonebook", "müller",
         "2", "[Fonebook]\r\nMüller=2\r\nX=\xE4\r\n"},
        {"AddAfterTheLastKeyLine", "[S]\r\nA=1\r\n; comment\r\nB=2\r\n\r\n; end of S\r\n[T]\r\nC=3\r\n", "S",
         "D", "4", "[S]\r\nA=1\r\n; comment\r\nB=2\r\nD=4\r\n\r\n; end of S\r\n[T]\r\nC=3\r\n"},
        {"AddAfterASeparatorLine", "[Log]\r\nA=1\r\n=---=\r\n\r\n", "Log", "Summe", "2",
         "[Log]\r\nA=1\r\n=---=\r\nSumme=2\r\n\r\n"},
        {"AddRightAfterTheSectionLine", "[S]\r\n; nothing yet\r\n\r\n[T]\r\nC=3\r\n", "S", "A", "1",
         "[S]\r\nA=1\r\n; nothing yet\r\n\r\n[T]\r\nC=3\r\n"},
        {"AddToTheFirstCopyOfASection", "[S]\r\nA=1\r\n[T]\r\n[s]\r\nB=2\r\n", "S", "B", "3",
         "[S]\r\nA=1\r\nB=3\r\n[T]\r\n[s]\r\nB=2\r\n"},
        {"AddAfterALastLineWithoutLineEnd", "[S]\r\nA=1", "S", "B", "2", "[S]\r\nA=1\r\nB=2\r\n"},
        {"AddAfterASectionLineWithoutLineEnd", "[S]", "S", "B", "2", "[S]\r\nB=2\r\n"},
        {"AddKeepsLfLineEnds", "[S]\nA=1\n[T]\nC=3\n", "S", "B", "2", "[S]\nA=1\nB=2\n[T]\nC=3\n"},
        {"AddKeepsCrLineEnds", "[S]\rA=1\r[T]\rC=3\r", "S", "B", "2", "[S]\rA=1\rB=2\r[T]\rC=3\r"},
        {"ReplaceKeepsLfLineEnds", "[S]\nK=1\nL=2\n", "S", "K", "3", "[S]\nK=3\nL=2\n"},
        {"ReplaceKeepsCrLineEnds", "[S]\rK=1\rL=2\r", "S", "K", "3", "[S]\rK=3\rL=2\r"},
        {"NewSectionKeepsLfLineEnds", "[S]\nA=1\n", "T", "B", "2", "[S]\nA=1\n\n[T]\nB=2\n"},
        {"LastLineWithoutLineEndGetsTheFilesLineEnd", "[S]\nA=1", "S", "B", "2", "[S]\nA=1\nB=2\n"},
        {"TheFirstLineEndOfAMixedFileWins", "[S]\nA=1\r\nK=1\r\n", "S", "K", "2", "[S]\nA=1\r\nK=2\n"},
        {"ReplaceALineEndingInCtrlZ", "[Values]\r\nSelArea=2\x1A", "Values", "SelArea", "3",
         "[Values]\r\nSelArea=3\r\n"},
        {"AddBeforeAnEndOfFileMark", "[Values]\r\nTotal=1\r\n\x1A", "Values", "Current", "5",
         "[Values]\r\nTotal=1\r\nCurrent=5\r\n\x1A"},
        {"AnEndOfFileMarkCountsAsTheBlankLine", "[S]\r\nA=1\r\n\x1A", "T", "B", "2",
         "[S]\r\nA=1\r\n\x1A\r\n[T]\r\nB=2\r\n"},
        {"AddAKeyThatStandsOnlyInALaterCopy", "[S]\r\n[S]\r\nK=1\r\n", "S", "K", "2",
         "[S]\r\nK=2\r\n[S]\r\nK=1\r\n"},
        {"NewSectionAtTheEndAfterABlankLine", "[S]\r\nA=1\r\n", "T", "B", "2",
         "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n"},
        {"NewSectionAfterAnExistingBlankLine", "[S]\r\nA=1\r\n\r\n", "T", "B", "2",
         "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n"},
        {"NewSectionAfterALastLineWithoutLineEnd", "[S]\r\nA=1", "T", "B", "2",
         "[S]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n"},
        {"NewSectionAfterCrLineEnd", "[S]\rA=1\r", "T", "B", "2", "[S]\rA=1\r\r[T]\rB=2\r"},
        {"NewSectionWhenOnlyLinesOutsideSections", "K=1\r\n", "S", "K", "2", "K=1\r\n\r\n[S]\r\nK=2\r\n"},
        {"KeyBeginningWithEqualsAddsALine", "[Log]\r\n=---=\r\n", "Log", "=---=", "",
         "[Log]\r\n=---=\r\n=---==\r\n"},
        {"EmptyKeyAddsALine", "[S]\r\n=x\r\n", "S", "", "x", "[S]\r\n=x\r\n=x\r\n"},
        {"ValueKeepsItsBlanks", "", "Fonebook", "Mailbox", " ", "[Fonebook]\r\nMailbox= \r\n", true},
        {"NamesLoseTheirBlanks", "", " S ", " K ", "v", "[S]\r\nK=v\r\n", true},
        {"LineBreaksInTheValueBecomeBlanks", "[S]\r\nK=1\r\nL=2\r\n", "S", "K", "a\r\n[X]\nY=1\r\0z"s,
         "[S]\r\nK=a  [X] Y=1  z\r\nL=2\r\n"},
        {"LineBreaksInTheKeyBecomeBlanks", "", "S", "a\nb=c\rd", "1", "[S]\r\na b=c d=1\r\n", true},
        {"LineBreaksInTheSectionBecomeBlanks", "", "S\r\n[T]", "K", "1", "[S  [T]]\r\nK=1\r\n", true},
        {"Utf8IsWrittenAsItIs", "", "Fonebook", "Müller", "Straße €", "[Fonebook]\r\nMüller=Straße €\r\n",
         true},
        {"NulBytesInTheFileAreKept", "[S]\r\nK=\0\r\n\0\r\n"s, "S", "L", "1",
         "[S]\r\nK=\0\r\nL=1\r\n\0\r\n"s},
    };
}

class ProfileWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyWhatItMust) {
    const WriteCase& c = GetParam();
    TempDir dir;
    const auto file = dir / "quendal.INI";
    if (!c.missing) {
        writeFile(file, c.before);
    }
    writeString(file, c.section, c.key, c.value);
    EXPECT_EQ(readFile(file), c.after);
}

INSTANTIATE_TEST_SUITE_P(Profile, ProfileWrite, ::testing::ValuesIn(writeCases()),
                         [](const ::testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

TEST(ProfileWriteRead, AWriteIsVisibleToTheNextRead) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    EXPECT_EQ(readString(file, "Values", "Total", "0"), "0");
    writeString(file, "Values", "Total", "1380");
    EXPECT_EQ(readString(file, "Values", "Total", "0"), "1380");
    // Other case, same entry: the line is replaced and keeps the spelling Total, as the comparison
    // at the end shows.
    writeString(file, "values", "TOTAL", "0");
    EXPECT_EQ(readString(file, "Values", "Total", "x"), "0");
    writeString(file, "Fonebook", "Mailbox", "3");
    EXPECT_EQ(profile::keyNames(file, "Fonebook"), std::vector<std::string>{"Mailbox"});
    writeString(file, "Fonebook", "Mailbox", " "); // deleted
    // A deleted entry stays in the file with a blank value, so it reads as empty and not as the
    // default.
    EXPECT_EQ(readString(file, "Fonebook", "Mailbox", "<default>"), "");
    EXPECT_EQ(readFile(file), "[Values]\r\nTotal=0\r\n\r\n[Fonebook]\r\nMailbox= \r\n");
}

TEST(ProfileWriteRead, LineBreaksCannotAddKeys) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    // CR and LF each become one blank, hence the two blanks read back. Written raw, the value
    // would end after 1 and the rest would become a second entry, L.
    writeString(file, "S", "K", "1\r\nL=2");
    EXPECT_EQ(readString(file, "S", "K", ""), "1  L=2");
    EXPECT_EQ(readString(file, "S", "L", "none"), "none");
    EXPECT_EQ(profile::keyNames(file, "S"), std::vector<std::string>{"K"});
}

TEST(ProfileWriteRead, SanitisedNamesFindWhatTheyWrote) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    writeString(file, "S\n", "a\rb", "1");
    // The section is stored as S, since its line feed becomes a blank and outer blanks go; the key
    // is stored as "a b". readString has to treat the names it is given in the same way, or a
    // caller could not find its own entry again.
    EXPECT_EQ(readString(file, "S\n", "a\rb", ""), "1");
    EXPECT_EQ(readString(file, "S", "a b", ""), "1");
}

TEST(ProfileWriteNoChange, LeavesTheFileUntouched) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    // Blanks, quotes, mixed line ends, a NUL and a final Ctrl-Z without a line end are details
    // that writing a line anew could lose. The s suffix keeps the text behind the NUL.
    const std::string content =
        "[Window]\nTop =  100  \r\nLeft=\"5\"\r\n[Fonebook]\r\nA= \r\nB=ab\0cd\r\n[Values]\r\nSelArea=2\x1A"s;
    writeFile(file, content);
    // An old time for both access and modification, in seconds since 1970: a rewrite would bring
    // the modification time to the present.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), old, 0), 0);
    struct stat before {};
    // Taken after utimensat, which itself moves the change time to now.
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    // These writes name entries in the file, some in other case, with values that count as the
    // same: outer blanks do not matter, so " 100 " equals the file's text with two blanks on
    // either side, and an empty value equals a blank one. Quotes are part of the text, so Left has
    // to be given with them.
    writeString(file, "WINDOW", "top", "100");
    writeString(file, "Window", "Top", " 100 ");
    writeString(file, "Window", "Left", "\"5\"");
    writeString(file, "Fonebook", "a", "");
    writeString(file, "Fonebook", "A", "   ");
    writeString(file, "Fonebook", "B", "ab"); // what the line reads as
    writeString(file, "Values", "SelArea", "2");

    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // A new file put in place of the old one would have another inode number.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, 1000000000);
    // utimensat cannot set the change time to a chosen value, so this shows even a write that put
    // the modification time back.
    EXPECT_EQ(after.st_ctim.tv_sec, before.st_ctim.tv_sec);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(readFile(file), content);
}

TEST(ProfileWriteNoChange, ADifferentRawValueIsWritten) {
    // "5" reads like "\"5\"", but the raw text differs: the write replaces it.
    TempDir dir;
    const auto file = dir / "quendal.INI";
    writeFile(file, "[Window]\r\nLeft=\"5\"\r\n");
    writeString(file, "Window", "Left", "5");
    EXPECT_EQ(readFile(file), "[Window]\r\nLeft=5\r\n");
}

TEST(ProfileWriteSeparator, KeyBeginningWithEqualsAddsALineEachTime) {
    // The connection log's reset: separator, summary, separator, and so again at a second
    // reset, each after the last line of the section.
    TempDir dir;
    const auto file = dir / "quendal.LOG";
    const std::string section = "Datum   Zeit  - Dauer    - Ziel der Verbindung  < Kosten";
    // Sixty characters, like the second separator. The write adds the equals sign between the key
    // and the empty value, so both separator lines have 61 in the file.
    const std::string first = "=" + std::string(59, '-');
    const std::string second = std::string(60, '=');
    const std::string summary1 = "Summe vom 01.11.96 bis 19.12.96 (115 Einheiten)  <";
    const std::string summary2 = "Summe vom 19.12.96 bis 20.12.96 (0 Einheiten)    <";
    const std::string call = "19.12.96 14:03 - 00:05:23 - Mailbox              <";
    // The first write creates the file and the section. The later ones go behind the last line
    // with an equals sign, so the order of the calls is the order in the file.
    writeString(file, section, call, "DM    1,38");
    writeString(file, section, first, "");
    writeString(file, section, summary1, "DM   13,80");
    writeString(file, section, second, "");
    // Written before, yet it adds a line: a key that begins with an equals sign reads as an empty
    // one, which a lookup does not find, so there is nothing to replace. An ordinary key would
    // overwrite its earlier line, and the second reset would have no opening separator.
    writeString(file, section, first, "");
    writeString(file, section, summary2, "DM    0,00");
    writeString(file, section, second, "");
    const std::string firstLine = first + "=\r\n";
    const std::string secondLine = second + "=\r\n";
    EXPECT_EQ(secondLine, std::string(61, '=') + "\r\n");
    EXPECT_EQ(readFile(file), "[" + section + "]\r\n" + call + "=DM    1,38\r\n" + firstLine + summary1 +
                                  "=DM   13,80\r\n" + secondLine + firstLine + summary2 + "=DM    0,00\r\n" +
                                  secondLine);
    // The four separator lines have an empty key and are left out, so three of the seven lines are
    // listed.
    EXPECT_EQ(profile::keyNames(file, section), (std::vector<std::string>{call, summary1, summary2}));
}

} // namespace
} // namespace quendal

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading profile files: readString and keyNames.

#include "store/profile.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quendal {
namespace {

using profile::keyNames;
using profile::readString;
using testing::TempDir;
using testing::writeFile;
using namespace std::string_literals;

// Checks how profile files are read, by writing small files into a temporary directory and
// comparing the results with exact strings. A table of cases feeds one parameterised test of
// readString, covering case, blanks, quotes, Windows-1252 bytes, line ends, NUL bytes and the cut
// at 255 characters. The tests after the table cover what a row cannot express: paths that cannot
// be read, random bytes, and the order and completeness of key lists. readSection is held to the
// combination of keyNames and readString, so the three must change together.
struct ReadCase {
    const char* name;
    std::string content;
    std::string section;
    std::string key;
    std::string expected; // with the default "<default>"
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

// n counts copies, not bytes: in UTF-8 repeat("ä", 300) is 300 characters in 600 bytes. Zero or a
// negative n gives an empty string.
std::string repeat(std::string_view text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += text;
    }
    return out;
}

// Text with NUL bytes needs the s suffix, since a conversion from const char* stops at the first
// NUL: without it, ValueEndsAtTheFirstNul would write a file that ends after K=ab and still pass.
// The result "<default>" means that nothing was found, an empty result that the key was found with
// an empty value.
std::vector<ReadCase> readCases() {
    // The expected value is 255 of these characters, which is 510 bytes, so a cut at 255 bytes
    // would fail the case and leave half an ä.
    const std::string longValue = repeat("ä", 300);
    return {
        {"PlainValue", "[Options]\r\nEditor=notepad\r\n", "Options", "Editor", "notepad"},
        {"SectionIgnoresCase", "[OPTIONS]\r\nEditor=x\r\n", "options", "Editor", "x"},
        {"KeyIgnoresCase", "[Options]\r\nEDITOR=x\r\n", "Options", "editor", "x"},
        {"UmlautsIgnoreCase", "[Fonebook]\r\nMüller=3\r\n", "FONEBOOK", "MÜLLER", "3"},
        {"UmlautsIgnoreCaseTheOtherWay", "[Fonebook]\r\nMÜLLER=3\r\n", "Fonebook", "müller", "3"},
        {"UmlautIsNotItsBaseLetter", "[Fonebook]\r\nMüller=3\r\n", "Fonebook", "Muller", "<default>"},
        {"BlanksAroundKeyAndValue", "[Options]\r\n \tEditor \t=  vi -x \t\r\n", "Options", "Editor", "vi -x"},
        {"BlanksAroundSectionName", "  [  Options\t]  \r\nEditor=x\r\n", "Options", "Editor", "x"},
        {"CallerBlanksAroundNames", "[Options]\r\nEditor=x\r\n", " Options ", "\tEditor ", "x"},
        {"SectionWithoutClosingBracket", "[Options\r\nEditor=x\r\n", "Options", "Editor", "x"},
        {"TextAfterClosingBracket", "[Options] ; the options\r\nEditor=x\r\n", "Options", "Editor", "x"},
        {"DoubleQuotes", "[S]\r\nK=\" a b \"\r\n", "S", "K", " a b "},
        {"SingleQuotes", "[S]\r\nK='a'\r\n", "S", "K", "a"},
        {"QuotesInsideBlanks", "[S]\r\nK=  \"a\"  \r\n", "S", "K", "a"},
        {"UnmatchedQuotes", "[S]\r\nK=\"a'\r\n", "S", "K", "\"a'"},
        {"OneQuote", "[S]\r\nK=\"\r\n", "S", "K", "\""},
        {"EmptyQuotes", "[S]\r\nK=\"\"\r\n", "S", "K", ""},
        {"QuoteOnlyAtStart", "[S]\r\nK=\"a\" b\r\n", "S", "K", "\"a\" b"},
        {"ValueWithEquals", "[S]\r\nK=a=b\r\n", "S", "K", "a=b"},
        {"EmptyValueIsNotTheDefault", "[S]\r\nK=\r\n", "S", "K", ""},
        {"BlankValueReadsEmpty", "[Fonebook]\r\nMailbox= \r\n", "Fonebook", "Mailbox", ""},
        {"MissingKey", "[S]\r\nK=1\r\n", "S", "L", "<default>"},
        {"MissingSection", "[S]\r\nK=1\r\n", "T", "K", "<default>"},
        {"EmptyFile", "", "S", "K", "<default>"},
        {"CommentLine", "[S]\r\n;K=1\r\nK=2\r\n", "S", "K", "2"},
        {"IndentedComment", "[S]\r\n  ;K=1\r\n", "S", "K", "<default>"},
        {"SemicolonInsideValue", "[S]\r\nK=a;b\r\n", "S", "K", "a;b"},
        {"CommentedSection", ";[S]\r\nK=1\r\n", "S", "K", "<default>"},
        {"LineOutsideSection", "K=1\r\n[S]\r\nL=2\r\n", "S", "K", "<default>"},
        {"LineWithoutEquals", "[S]\r\nK\r\nK=2\r\n", "S", "K", "2"},
        {"FirstKeyWins", "[S]\r\nK=1\r\nk=2\r\n", "S", "K", "1"},
        {"FirstSectionWins", "[S]\r\nK=1\r\n[s]\r\nK=2\r\nL=3\r\n", "S", "K", "1"},
        {"LaterCopyOfSectionIsNotRead", "[S]\r\nK=1\r\n[T]\r\n[S]\r\nL=3\r\n", "S", "L", "<default>"},
        {"KeyOfOtherSection", "[S]\r\nK=1\r\n[T]\r\nL=2\r\n", "S", "L", "<default>"},
        {"KeyBeginningWithEqualsIsEmpty", "[S]\r\n=---=\r\n", "S", "=---=", "<default>"},
        {"EmptyKeyIsNotFound", "[S]\r\n=x\r\n", "S", "", "<default>"},
        {"EmptySectionName", "[]\r\nK=1\r\n", "", "K", "1"},
        {"CutAt255Characters", "[S]\r\nK=" + longValue + "\r\n", "S", "K", repeat("ä", 255)},
        {"Exactly255Characters", "[S]\r\nK=" + repeat("x", 255) + "\r\n", "S", "K", repeat("x", 255)},
        {"CutCountsEuroSignAsOne", "[S]\r\nK=" + repeat("€", 256) + "\r\n", "S", "K", repeat("€", 255)},
        {"CutAfterQuotes", "[S]\r\nK=\"" + repeat("a", 300) + "\"\r\n", "S", "K", repeat("a", 255)},
        {"Windows1252Value", "[Options]\r\nEditor=C:\\B\xDCRO\\\x80.EXE\r\n", "Options", "Editor",
         "C:\\BÜRO\\€.EXE"},
        {"Windows1252Key", "[Fonebook]\r\nM\xFCller=4\r\n", "Fonebook", "MÜLLER", "4"},
        {"Windows1252Section", "[B\xFCro]\r\nK=5\r\n", "BÜRO", "K", "5"},
        {"Windows1252LineAmongUtf8Lines", "[F]\r\nä=1\r\n\xE4\xF6=2\r\nö=3\r\n", "F", "äö", "2"},
        {"LfLineEnds", "[S]\nK=1\nL=2\n", "S", "L", "2"},
        {"CrLineEnds", "[S]\rK=1\rL=2\r", "S", "L", "2"},
        {"MixedLineEnds", "[S]\r\nK=1\nL=2\rM=3\r\n", "S", "M", "3"},
        {"CrLfIsOneLineEnd", "[S]\r\n\r\nK=1\r\n", "S", "K", "1"},
        {"NoFinalLineEnd", "[S]\r\nK=1", "S", "K", "1"},
        {"OnlyASectionLine", "[S]", "S", "K", "<default>"},
        {"ByteOrderMark", "\xEF\xBB\xBF[S]\r\nK=1\r\n", "S", "K", "1"},
        // Files saved by DOS editors end in Ctrl-Z, often on the last value's line.
        {"CtrlZAtTheEndOfTheLastLine", "[Values]\r\nSelArea=2\x1A", "Values", "SelArea", "2"},
        {"CtrlZAtTheEndOfALine", "[S]\r\nK=1\x1A\r\n\x1A", "S", "K", "1"},
        {"CtrlZAmongBlanksAtTheEnd", "[S]\r\nK=1 \x1A\x1A\t\r\n", "S", "K", "1"},
        {"CtrlZAtTheStartOfAKeyLine", "[S]\r\n\x1A K=1\r\n", "S", "K", "1"},
        {"CtrlZAtTheStartOfASectionLine", "\x1A[S]\r\nK=1\r\n", "S", "K", "1"},
        {"CtrlZBeforeTheClosingQuoteIsKept", "[S]\r\nK=\"a \x1A\"\x1A\r\n", "S", "K", "a \x1A"},
        {"CtrlZInsideAValueIsKept", "[S]\r\nK=a\x1A-z\r\n", "S", "K", "a\x1A-z"},
        {"NulBytes", "[S]\r\nK=a\0b\r\n\0\0=\0\r\nL=2\r\n"s, "S", "L", "2"},
        {"ValueEndsAtTheFirstNul", "[S]\r\nK=ab\0cd\0ef\r\n"s, "S", "K", "ab"},
        {"BlanksBeforeTheNulGo", "[S]\r\nK= ab \0cd\r\n"s, "S", "K", "ab"},
        {"NulFirstGivesAnEmptyValue", "[S]\r\nK=\0cd\r\n"s, "S", "K", ""},
        {"LongLine", "[S]\r\nK=" + repeat("y", 100000) + "\r\nL=2\r\n", "S", "L", "2"},
        {"LongLineValue", "[S]\r\nK=" + repeat("y", 100000) + "\r\n", "S", "K", repeat("y", 255)},
        {"LongKey", "[S]\r\n" + repeat("k", 100000) + "=3\r\n", "S", repeat("K", 100000), "3"},
    };
}

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, GivesTheValueOrTheDefault) {
    const ReadCase& c = GetParam();
    TempDir dir;
    writeFile(dir / "quendal.INI", c.content);
    EXPECT_EQ(readString(dir / "quendal.INI", c.section, c.key, "<default>"), c.expected);
}

// The case name becomes part of the test name, so it must be unique and consist of letters, digits
// and underscores, or GoogleTest stops the program.
INSTANTIATE_TEST_SUITE_P(Profile, ProfileRead, ::testing::ValuesIn(readCases()),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// The default is handed back as given: 300 characters stay 300, although a value read from a file
// is cut at 255.
TEST(ProfileReadMissing, MissingFileGivesTheDefaultUncut) {
    TempDir dir;
    const std::string longDefault = repeat("d", 300);
    EXPECT_EQ(readString(dir / "none.INI", "S", "K", longDefault), longDefault);
    EXPECT_EQ(readString(dir / "no" / "such" / "dir.INI", "S", "K", "x"), "x");
    EXPECT_EQ(readString("", "S", "K", "x"), "x");
}

// On Linux a directory can be opened for reading and the failure comes with the read, so checking
// the open alone would not be enough to give the default.
TEST(ProfileReadMissing, DirectoryReadsAsMissing) {
    TempDir dir;
    EXPECT_EQ(readString(dir.path(), "S", "K", "x"), "x");
    EXPECT_TRUE(keyNames(dir.path(), "S").empty());
}

TEST(ProfileReadMissing, UnreadableFileReadsAsMissing) {
    TempDir dir;
    // Root passes the permission check, so mode 0 would not keep it from the file and the second
    // half would read 1.
    if (::geteuid() == 0) {
        // root reads every file; a file that even root cannot read: a symbolic link loop.
        std::filesystem::create_symlink("loop", dir / "loop");
        EXPECT_EQ(readString(dir / "loop", "S", "K", "x"), "x");
        EXPECT_TRUE(keyNames(dir / "loop", "S").empty());
        return;
    }
    writeFile(dir / "secret.INI", "[S]\r\nK=1\r\n");
    ::chmod((dir / "secret.INI").c_str(), 0);
    EXPECT_EQ(readString(dir / "secret.INI", "S", "K", "x"), "x");
}

TEST(ProfileReadMissing, BinaryGarbageDoesNotCrash) {
    TempDir dir;
    std::string garbage;
    // The fixed seed gives the same 200000 bytes in each run, so a failure can be repeated. The
    // state is unsigned because its overflow wraps by definition; a signed one would be undefined.
    unsigned state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1103515245u + 12345u;
        // Bits 16 to 23 are taken because the low bits of such a generator repeat after short
        // periods: the lowest one just alternates.
        garbage += static_cast<char>(state >> 16);
    }
    // The leading line feed ends whatever line the random bytes left open; without it [S] could
    // stand in the middle of a line and would not be a section.
    garbage += "\n[S]\nK=found\n";
    writeFile(dir / "garbage.INI", garbage);
    EXPECT_EQ(readString(dir / "garbage.INI", "S", "K", "x"), "found");
    EXPECT_EQ(readString(dir / "garbage.INI", "S", "L", "x"), "x");
    keyNames(dir / "garbage.INI", "S");
    profile::writeString(dir / "garbage.INI", "S", "K", "again");
    EXPECT_EQ(readString(dir / "garbage.INI", "S", "K", "x"), "again");
    // The write may change the line of K but nothing before it: invalid UTF-8 and stray line ends
    // have to stay byte for byte.
    EXPECT_EQ(testing::readFile(dir / "garbage.INI").substr(0, 200000), garbage.substr(0, 200000));
}

TEST(ProfileKeyNames, ListsKeysInFileOrderEachOnceInItsFirstSpelling) {
    TempDir dir;
    writeFile(dir / "quendal.INI", "[Other]\r\nX=1\r\n"
                                   "[Fonebook]\r\n"
                                   "Zentrale=1\r\n"
                                   "; a comment=1\r\n"
                                   "Müller=2\r\n"
                                   "no equals sign\r\n"
                                   "=----=\r\n"
                                   "  Anna  = 3\r\n"
                                   "MÜLLER=4\r\n"
                                   "Gelöscht= \r\n"
                                   "\r\n"
                                   "[Window]\r\nTop=1\r\n"
                                   "[FONEBOOK]\r\nLater=5\r\n");
    // The comment, the line without an equals sign and the separator, whose key is empty, give no
    // name. MÜLLER repeats Müller and is dropped, and Later belongs to a second copy of the
    // section. Gelöscht stays listed although its value is blank.
    EXPECT_EQ(keyNames(dir / "quendal.INI", "fonebook"),
              (std::vector<std::string>{"Zentrale", "Müller", "Anna", "Gelöscht"}));
    EXPECT_EQ(keyNames(dir / "quendal.INI", "Window"), (std::vector<std::string>{"Top"}));
}

TEST(ProfileKeyNames, MissingFileOrSectionListsNothing) {
    TempDir dir;
    EXPECT_TRUE(keyNames(dir / "none.INI", "Fonebook").empty());
    writeFile(dir / "quendal.INI", "[Window]\r\nTop=1\r\n[Fonebook]\r\n");
    EXPECT_TRUE(keyNames(dir / "quendal.INI", "Options").empty());
    EXPECT_TRUE(keyNames(dir / "quendal.INI", "Fonebook").empty());
}

TEST(ProfileKeyNames, DeletedEntriesAreListedAndReadEmpty) {
    // The phone book lists every key and drops those that read empty (as loading the phone book does).
    TempDir dir;
    writeFile(dir / "quendal.INI", "[Fonebook]\r\nA=1\r\nB= \r\nC=\r\nD=0\r\n");
    const auto names = keyNames(dir / "quendal.INI", "Fonebook");
    ASSERT_EQ(names, (std::vector<std::string>{"A", "B", "C", "D"}));
    std::vector<std::string> entries;
    for (const auto& name : names) {
        // With an empty default, blank and missing look alike, but the names come from the
        // listing, so what drops out is blank: B and C. D stays because "0" is not empty.
        if (!readString(dir / "quendal.INI", "Fonebook", name, "").empty()) {
            entries.push_back(name);
        }
    }
    EXPECT_EQ(entries, (std::vector<std::string>{"A", "D"}));
}

TEST(ProfileKeyNames, ListsTenThousandKeysCompletely) {
    // No 8192-byte limit on the listing.
    TempDir dir;
    std::string content = "[Fonebook]\r\n";
    // The lines add up to about 160000 bytes, far beyond the limit named above. The number makes
    // each key unique, so none is dropped as a repetition.
    for (int i = 0; i < 10000; ++i) {
        content += "Eintrag " + std::to_string(i) + "=" + std::to_string(i % 16) + "\r\n";
    }
    writeFile(dir / "quendal.INI", content);
    const auto names = keyNames(dir / "quendal.INI", "Fonebook");
    ASSERT_EQ(names.size(), 10000u);
    EXPECT_EQ(names.front(), "Eintrag 0");
    EXPECT_EQ(names.back(), "Eintrag 9999");
    // Steps of 997 sample eleven keys from 0 to 9970; key 997, for example, must read 997 % 16 =
    // 5. The size check above keeps the index within the list.
    for (int i = 0; i < 10000; i += 997) {
        EXPECT_EQ(readString(dir / "quendal.INI", "Fonebook", names[i], ""), std::to_string(i % 16));
    }
}

// The whole section at once gives what keyNames and a readString of each name give.
TEST(ProfileReadSection, GivesEachListedKeyWithTheValueReadStringReads) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    // The last literal needs the s suffix for the NUL in Ende; the parts before it have none.
    writeFile(file,
              "[Fonebook]\r\nZentrale=1\r\n; a comment=1\r\nM\xFCller= \"2\" \r\n=----=\r\n  Anna  = 3\r\n"
              "M\xDCLLER=4\r\nGel\xF6scht= \r\nLang=" +
                  repeat("x", 300) + "\r\nEnde=a\0b\r\n[Window]\r\nTop=1\r\n[FONEBOOK]\r\nLater=5\r\n"s);
    std::vector<profile::KeyValue> expected;
    // The expected list is built the long way, name by name. Lang and Ende bring in the cut at 255
    // characters and the end at a NUL, so both ways must agree on those too.
    for (const std::string& name : keyNames(file, "Fonebook")) {
        expected.push_back({name, readString(file, "Fonebook", name, "<default>")});
    }
    const std::vector<profile::KeyValue> section = profile::readSection(file, "fonebook");
    ASSERT_EQ(section.size(), expected.size());
    for (std::size_t i = 0; i < section.size(); ++i) {
        EXPECT_EQ(section[i].key, expected[i].key);
        EXPECT_EQ(section[i].value, expected[i].value) << expected[i].key;
    }
    // A fixed value as well, since the comparison alone would pass if both ways made the same
    // mistake. Entry 1 is Müller without its blanks and quotes; the repetition with 4 is ignored.
    EXPECT_EQ(section[1].value, "2");
    EXPECT_TRUE(profile::readSection(file, "Options").empty());
    EXPECT_TRUE(profile::readSection(dir / "none.INI", "Fonebook").empty());
}

TEST(ProfileKeyNames, Windows1252KeysAreListedInUtf8) {
    TempDir dir;
    // The literal is split after \xDF because a hex escape takes every hex digit that follows:
    // with the e joined on, it would read as \xDFe, too large for a char.
    writeFile(dir / "quendal.INI", "[Fonebook]\r\nM\xFCller=1\r\nStra\xDF"
                                   "e=2\r\n");
    EXPECT_EQ(keyNames(dir / "quendal.INI", "Fonebook"), (std::vector<std::string>{"Müller", "Straße"}));
}

} // namespace
} // namespace quendal

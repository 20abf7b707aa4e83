// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing several values in one replace of the file: profile::Batch.

#include "store/profile.h"
#include "store/profile_edit.h"
#include "store/profile_file.h"
#include "store/profile_format.h"
#include "support/replace_counter.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace quendal {
namespace {

namespace fs = std::filesystem;
using profile::Assignment;
using profile::Batch;
using profile::readString;
using profile::writeString;
using testing::readFile;
using testing::ReplaceCounter;
using testing::TempDir;
using testing::writeFile;
using namespace std::string_literals;

// Holds one starting file and an ordered list of writes. The order matters, because a later write
// may change a key or use a section that an earlier one added, so both sides of the comparison
// replay the list as it stands.
struct BatchCase {
    const char* name;
    std::string before; // with missing = true: no file
    std::vector<Assignment> writes;
    // Comes last and has a default, so a case that starts from an existing file can leave it out
    // of its braces.
    bool missing = false;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// BatchCase. With it, a failing case shows its name and not a dump of its bytes.
void PrintTo(const BatchCase& c, std::ostream* out) {
    *out << c.name;
}

// Feeds two tests: the comparison with single writes, and the index check at the end, which
// expects a fixed number of indexed results. A new or changed case can therefore also change that
// number.
std::vector<BatchCase> batchCases() {
    // The last line has no line end on purpose: SelNo, added to [Values], must not be glued to the
    // text of Total. [Sensors] is absent, so the same save also has to add a section.
    const std::string settings =
        "; Quendal\r\n[Window]\r\nTop=100\r\nLeft=100\r\n\r\n[Options]\r\nEditor=vi\r\n"
        "; end of the options\r\n\r\n[Values]\r\nCurrent=0\r\nTotal=1380";
    // No case states its expected text, since the result of the single writes serves as that. When
    // adding one with raw bytes, mind that a hex escape takes in every hex digit after it:
    // "\xFCller" works because l is no hex digit, while an "a" to "f" or a figure there would
    // become part of the escape.
    return {
        {"ASaveOfEverySection",
         settings,
         {{"Window", "Top", "40"},
          {"Window", "Left", "100"},
          {"Window", "Minimized", "0"},
          {"Sensors", "Startbutton", "1"},
          {"Sensors", "StatusLEDs", "0"},
          {"Options", "COM-Port", "2"},
          {"Options", "Editor", "vi"},
          {"Values", "Current", "138"},
          {"Values", "Total", "1518"},
          {"Values", "SelNo", "-1"}}},
        {"AFirstSaveIntoANewFile",
         "",
         {{"Window", "Top", "100"},
          {"Sensors", "Target", "0"},
          {"Window", "Left", "1"},
          {"Values", "Total", "0"}},
         true},
        {"TheSameKeyAgain",
         "[S]\r\nK=1\r\n",
         {{"S", "K", "2"}, {"s", "k", "3"}, {"S", "L", "1"}, {"S", "l", "2"}}},
        {"AnAddedKeyKeepsItsFirstSpelling",
         "[Fonebook]\r\nMailbox=1\r\n",
         {{"Fonebook", "Müller", "1"}, {"FONEBOOK", "MÜLLER", "2"}, {"Fonebook", "Meier", "3"}}},
        {"NewSectionsAroundAKeyAddedAtTheEnd",
         "[S]\r\nA=1",
         {{"T", "a", "1"}, {"U", "b", "2"}, {"S", "B", "2"}, {"t", "c", "3"}, {"S", "A", "5"}}},
        {"AValueSetAndSetBack", "[S]\r\nK = 1 \r\n", {{"S", "K", "2"}, {"S", "K", "1"}}},
        {"OnlyTheFirstCopyOfASection",
         "[S]\r\nA=1\r\n[T]\r\n[S]\r\nB=2\r\n",
         {{"S", "B", "3"}, {"S", "C", "4"}, {"s", "b", "5"}}},
        {"LfLineEndsAndAnEndOfFileMark",
         "[Values]\nTotal=1\x1A",
         {{"Values", "Total", "1"},
          {"Values", "Current", "2"},
          {"Window", "Top", "3"},
          {"Values", "Total", "4"}}},
        {"KeysThatCannotBeFoundAgain",
         "[Log]\r\nA=1\r\n\r\n[T]\r\n",
         {{"Log", "=---=", ""},
          {"Log", "=---=", ""},
          {"Log", "a=b", "1"},
          {"Log", "a", "2"},
          {"Log", "[x", "3"},
          {"Log", "B", "4"},
          {"Log", ";c", "5"},
          {"Log", "C", "6"},
          {"a]b", "K", "7"},
          {"a", "K", "8"},
          {"T", "\x1AKey", "9"},
          {"T", "Key", "10"}}},
        {"Windows1252Text",
         "[Fonebook]\r\nM\xFCller=1\r\n",
         {{"Fonebook", "m\xFCller", "2"},
          {"Fonebook", "müller", "3"},
          {"Fonebook", "B\xE4r", "4"},
          {"Fonebook", "B\xE4r", "5"},
          {"Fonebook", "Bär", "\xE4"},
          {"Fonebook", "Bär", "6"}}},
        {"ALogsLinesAfterItsLastOne",
         "[Log]\r\nA=1\r\n\r\n[T]\r\nB=2\r\n",
         {{"Log", "C", "3"}, {"Log", "=---", ""}, {"Log", "A", "9"}, {"T", "b", "5"}, {"Log", "=---", ""}}},
        {"AKeyAfterALastLineWithoutLineEnd", "[S]\r\nA=1", {{"S", "B", "2"}, {"s", "c", "3"}}},
        {"AReplacedLastLineWithoutLineEnd", "[S]\r\nA=1\r\nB=2", {{"S", "B", "3"}, {"S", "C", "4"}}},
        {"KeysAfterHeadersWithoutKeys",
         "; c\n[S]\n; comment\n[T]\nX=1",
         {{"S", "A", "1"}, {"T", "Y", "2"}, {"T", "X", "3"}}},
        {"AByteOrderMark", "\xEF\xBB\xBF[S]\r\nA=1\r\n", {{"S", "A", "2"}, {"S", "B", "3"}}},
    };
}

// Where a batch only moves lines (no section added), the cache keeps the old index moved by the edits
// instead of parsing the written text anew: it must be the index that the parse would make.
void expectSameDocument(const profile::detail::Document& kept, const profile::detail::Document& parsed) {
    using profile::detail::LineSpan;
    // Compares positions and lengths, not text, so it only means something when both documents
    // were built over the same content. The caller ensures that by parsing the kept document's own
    // content.
    const auto same = [](const LineSpan& a, const LineSpan& b) {
        return a.begin == b.begin && a.length == b.length && a.endLength == b.endLength;
    };
    EXPECT_EQ(kept.lineEnd, parsed.lineEnd);
    // The sizes are asserted, not just expected, because the loops index both vectors with one
    // counter. A failed assertion leaves only this function, and the calling loop goes on with its
    // next case.
    ASSERT_EQ(kept.sections.size(), parsed.sections.size());
    for (std::size_t i = 0; i < kept.sections.size(); ++i) {
        const profile::detail::Section& a = kept.sections[i];
        const profile::detail::Section& b = parsed.sections[i];
        EXPECT_TRUE(same(a.header, b.header)) << "section " << i;
        // Both must have or lack a last key line before the next step dereferences the two of
        // them. A section with a header but no keys is where it can be absent.
        ASSERT_EQ(a.lastKeyLine.has_value(), b.lastKeyLine.has_value()) << "section " << i;
        if (a.lastKeyLine) {
            EXPECT_TRUE(same(*a.lastKeyLine, *b.lastKeyLine)) << "section " << i;
        }
        ASSERT_EQ(a.keys.size(), b.keys.size()) << "section " << i;
        std::string storage;
        for (std::size_t k = 0; k < a.keys.size(); ++k) {
            EXPECT_TRUE(same(a.keys[k].line, b.keys[k].line)) << "section " << i << ", key " << k;
            const std::string name(parsed.keyName(b.keys[k], storage));
            // The address is compared, not the name: looking up the parsed name in the kept index
            // must lead to this very entry. An index that held two entries under one name would
            // fail here, as a lookup can return only one of them.
            EXPECT_EQ(kept.findKey(a, name), &a.keys[k]) << name;
        }
        std::string nameStorage;
        // The same check for sections. The name comes from the parsed document and the lookup runs
        // in the kept one, so a wrongly moved header shows up as a wrong or missing section.
        EXPECT_EQ(kept.findSection(std::string(parsed.sectionName(b, nameStorage))), &a);
    }
}

class ProfileBatch : public ::testing::TestWithParam<BatchCase> {};

// Uses writeString as the measure for Batch: the same writes go to one file one at a time and to
// the other in a single commit, and the two files must then match byte for byte.
TEST_P(ProfileBatch, LeavesWhatTheSameWritesOneByOneLeave) {
    const BatchCase& c = GetParam();
    TempDir dir;
    const auto single = dir / "single.INI";
    const auto batched = dir / "batched.INI";
    // With missing set, neither file is created, so both ways of writing have to make it
    // themselves.
    if (!c.missing) {
        writeFile(single, c.before);
        writeFile(batched, c.before);
    }
    Batch batch(batched);
    for (const Assignment& write : c.writes) {
        writeString(single, write.section, write.key, write.value);
        batch.writeString(write.section, write.key, write.value);
    }
    {
        // Constructed only after the single writes, which replace their own file again and again,
        // so that just the commit is counted.
        const ReplaceCounter replaces;
        batch.commit();
        // Zero is allowed as well as one, because a batch that ends with the values already in the
        // file has no need to replace it.
        EXPECT_LE(replaces.value(), 1);
    }
    EXPECT_EQ(readFile(batched), readFile(single));
}

// The case name becomes part of the test name, so GoogleTest requires it to be unique and made of
// letters, digits and underscores, without spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Profile, ProfileBatch, ::testing::ValuesIn(batchCases()),
                         [](const ::testing::TestParamInfo<BatchCase>& info) { return info.param.name; });

TEST(ProfileBatchCommit, ReplacesTheFileOnceAndIsReadBack) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    writeFile(file, "[Window]\nTop=100\n\n[Values]\nTotal=1380\n");
    Batch batch(file);
    batch.writeString("Window", "Top", "40");
    batch.writeString("Window", "Left", "60");
    batch.writeString("Sensors", "Target", "1");
    batch.writeString("Values", "Total", "1518");
    batch.writeString("Values", "Current", "138");
    EXPECT_EQ(readFile(file), "[Window]\nTop=100\n\n[Values]\nTotal=1380\n") << "nothing before the commit";
    {
        const ReplaceCounter replaces;
        batch.commit();
        EXPECT_EQ(replaces.value(), 1);
    }
    // Left goes directly after Top, the last key of its section, and so before the blank line.
    // [Sensors] is added at the end behind a blank line of its own, although it was written before
    // the [Values] keys. The added lines end in LF, as the rest of the file does.
    EXPECT_EQ(readFile(file),
              "[Window]\nTop=40\nLeft=60\n\n[Values]\nTotal=1518\nCurrent=138\n\n[Sensors]\nTarget=1\n");
    EXPECT_EQ(readString(file, "Values", "Current", ""), "138");
    EXPECT_EQ(readString(file, "Sensors", "Target", ""), "1");

    // A fresh counter for the second commit. Had the batch kept its values, they would now equal
    // the file's and might hide behind the no-change rule, but either way nothing may be replaced.
    const ReplaceCounter replaces;
    batch.commit(); // emptied by the first commit
    EXPECT_EQ(replaces.value(), 0);
}

TEST(ProfileBatchCommit, ABatchThatChangesNothingTouchesNothing) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    const std::string content = "[Window]\r\nTop = 100\r\n[Values]\r\nTotal=1380\r\n";
    writeFile(file, content);
    // Makes an attempted write visible as a WriteError, for root too, since the store refuses
    // read-only files whoever runs it.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0); // a write would fail
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    Batch batch(file);
    // The file has "Top = 100" with spaces around the sign. The value is what counts, so an equal
    // value must not tidy up the line.
    batch.writeString("Window", "Top", "100");
    batch.writeString("Values", "Total", "1");
    // Only the last value of a key is held against the file: 1380 becomes 1 and then 1380 again,
    // which leaves no change to write.
    batch.writeString("Values", "Total", "1380"); // set back within the batch
    const ReplaceCounter replaces;
    EXPECT_NO_THROW(batch.commit());
    // An empty batch must not create its file either, which the last check of this test confirms.
    Batch(dir / "missing.INI").commit();

    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(replaces.value(), 0);
    // A replace by rename would give the path another inode, so an equal number shows that the old
    // file is still in place.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
    EXPECT_EQ(readFile(file), content);
    EXPECT_FALSE(fs::exists(dir / "missing.INI"));
}

TEST(ProfileBatchCommit, AFailedBatchLeavesTheOldFileWholeAndKeepsItsValues) {
    TempDir dir;
    const auto file = dir / "quendal.INI";
    const std::string content = "[Window]\r\nTop=100\r\n[Values]\r\nTotal=1380\r\n";
    writeFile(file, content);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);

    Batch batch(file);
    batch.writeString("Window", "Top", "40");
    batch.writeString("Values", "Total", "0");
    try {
        batch.commit();
        // Reached only when commit returns normally, which would mean that the read-only file was
        // accepted.
        ADD_FAILURE() << "no WriteError";
    } catch (const profile::WriteError& error) {
        EXPECT_EQ(error.what(), "Kann nicht nach " + file.string() + " schreiben");
    }
    EXPECT_EQ(readFile(file), content);
    EXPECT_EQ(fs::directory_iterator(dir.path())->path(), file) << "no temporary file left";
    // The failed values stay in the batch alone: a read still gets the file's 100, not the pending
    // 40.
    EXPECT_EQ(readString(file, "Window", "Top", ""), "100");

    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    // Commits the same object without repeating the writes. It succeeds only because a failed
    // commit keeps the values, whereas a successful one empties the batch.
    batch.commit();
    EXPECT_EQ(readFile(file), "[Window]\r\nTop=40\r\n[Values]\r\nTotal=0\r\n");
}

// Every batch of the cases that only moves lines (one that adds a section is parsed when next read).
TEST(ProfileBatchIndex, TheIndexKeptAfterMovingLinesIsTheParsedOne) {
    int indexed = 0;
    for (const BatchCase& c : batchCases()) {
        SCOPED_TRACE(c.name);
        // Works on text in memory without a file, so a missing file is simply parsed as empty
        // text.
        const profile::detail::Document before = profile::detail::parse(c.missing ? "" : c.before);
        std::vector<Assignment> writes;
        for (const Assignment& write : c.writes) {
            // Calls applyWrites directly and not through Batch, so the test itself has to
            // normalize the names and sanitize the value first.
            writes.push_back({profile::detail::normalizeName(write.section),
                              profile::detail::normalizeName(write.key),
                              profile::detail::sanitizeValue(write.value)});
        }
        const std::optional<profile::detail::WrittenText> written =
            profile::detail::applyWrites(before, writes);
        // A case without a result, or with one not marked as indexed, has no kept index to compare
        // and is passed over.
        if (written && written->indexed) {
            ++indexed;
            expectSameDocument(written->document, profile::detail::parse(written->document.content));
        }
    }
    // Without this number the test would also pass if no result were indexed and nothing had been
    // compared.
    EXPECT_EQ(indexed, 11);
}

} // namespace
} // namespace quendal

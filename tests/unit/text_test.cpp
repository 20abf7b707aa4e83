// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quendal {
namespace {

TEST(Text, CountsUtf8SequencesAndStrayBytesAsOneCharacterEach) {
    EXPECT_EQ(characterCount(""), 0u);
    EXPECT_EQ(characterCount("Gebühren"), 8u);
    EXPECT_EQ(characterCount("\xFC\xE4"), 2u); // two Windows-1252 bytes
    EXPECT_EQ(characterCount("\xE2\x82"), 2u); // a cut sequence
    EXPECT_EQ(leftCharacters("Gebühren", 4), "Gebü");
    EXPECT_EQ(leftCharacters("ab", 5), "ab");
}

TEST(Text, TakesBytesThatAreNotUtf8AsWindows1252) {
    EXPECT_EQ(decodeExternalText("M\xFCller \x80"), "Müller €");
    EXPECT_EQ(decodeExternalText("Müller"), "Müller");
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));     // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80")); // surrogate
}

// Both look at whole words of eight bytes where they can: a byte that matters at every place of a text,
// in its first, middle or overlapping last word.
TEST(Text, WordAtATimeChecksSeeEveryByte) {
    for (std::size_t length = 1; length <= 20; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            SCOPED_TRACE(std::to_string(length) + " " + std::to_string(at));
            const std::string ascii(length, 'a');
            std::string other = ascii;
            other[at] = 'b';
            EXPECT_TRUE(sameShortText(ascii, std::string(length, 'a')));
            EXPECT_FALSE(sameShortText(ascii, other));
            EXPECT_FALSE(sameShortText(ascii, std::string(length + 1, 'a')));
            std::string stray = ascii;
            stray[at] = '\xFF';
            EXPECT_FALSE(isValidUtf8(stray));
            EXPECT_TRUE(isValidUtf8(ascii.substr(0, at) + "ü" + ascii.substr(at)));
            EXPECT_FALSE(isValidUtf8(ascii + "\xC3"));
        }
    }
    EXPECT_TRUE(sameShortText("", ""));
}

TEST(Text, FoldsAndRaisesCaseOfUmlauts) {
    EXPECT_EQ(foldCase("MÜLLER Ärger ÖL"), "müller ärger öl");
    EXPECT_EQ(upperCase("c:\\programme\\editor ä"), "C:\\PROGRAMME\\EDITOR Ä");
    EXPECT_TRUE(equalsIgnoringCase("MÜLLER", "Müller"));
    EXPECT_FALSE(equalsIgnoringCase("Muller", "Müller"));
    EXPECT_EQ(upperCase("straße"), "STRAßE");
}

TEST(Text, SortsWithoutRegardToCaseAndAccents) {
    std::vector<std::string> names = {"zeta", "Ärzte", "apotheke", "Büro", "Mailbox", "bank", "0815", "Arzt"};
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return compareText(a, b) < 0; });
    EXPECT_EQ(names, (std::vector<std::string>{"0815", "apotheke", "Arzt", "Ärzte", "bank", "Büro", "Mailbox",
                                               "zeta"}));
    EXPECT_NE(compareText("abc", "ABC"), 0);
    EXPECT_EQ(compareText("abc", "abc"), 0);
}

// The keys made once per text order as compareText does, also where the letters tie and case or the
// bytes decide, for stray bytes, and where one text is the start of another.
TEST(Text, SortKeysOrderAsTheTextsCompare) {
    const std::vector<std::string> texts = {"Müller",  "MÜLLER",  "Muller", "Mueller", "müller", "Straße",
                                            "Strasse", "STRASSE", "Strass", "Ärzte",   "Arzt",   "arzte",
                                            "a",       "",        "0815",   "\xFF",    "\xC3",   "z\x80",
                                            "Zoë",     "Zoe",     "Ωmega",  "ωmega",   "éclair"};
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            EXPECT_EQ(compareSortKeys(sortKeyOf(a), sortKeyOf(b)), compareText(a, b)) << a << " / " << b;
        }
    }
}

// Texts of ASCII alone, which compare without a key: letters without regard to case, a text before the
// longer ones it begins, then the bytes (upper case first); textOrder gives the same order for them as for
// texts that are not all ASCII.
TEST(Text, AsciiTextsSortByLettersThenBytes) {
    const std::vector<std::string> texts = {"b",  "B",  "a", "A1",  "a1",  "ab",
                                            "Ab", "_x", "0", "a b", "ab ", ""};
    const std::vector<std::string> expected = {"",   "0",  "_x", "a",   "a b", "A1",
                                               "a1", "Ab", "ab", "ab ", "B",   "b"};
    std::vector<std::string> compared = texts;
    std::sort(compared.begin(), compared.end(),
              [](const auto& a, const auto& b) { return compareText(a, b) < 0; });
    EXPECT_EQ(compared, expected);
    const auto ordered = [](const std::vector<std::string>& unordered) {
        std::vector<std::string> inOrder;
        for (const std::size_t i : textOrder(unordered)) {
            inOrder.push_back(unordered[i]);
        }
        return inOrder;
    };
    EXPECT_EQ(ordered(texts), expected);
    std::vector<std::string> withUmlaut = texts;
    withUmlaut.emplace_back("ä");
    std::vector<std::string> expectedWithUmlaut = expected;
    expectedWithUmlaut.insert(expectedWithUmlaut.begin() + 4, "ä"); // its letters are "a", its case "ä"
    EXPECT_EQ(ordered(withUmlaut), expectedWithUmlaut);
}

} // namespace
} // namespace quendal

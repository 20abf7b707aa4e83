// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A file's lines read block by block: line ends of each kind, a CR LF split between two blocks, lines
// longer than a block, a last line without its line end.

#include "store/file_lines.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace quendal::store {
namespace {

std::vector<std::string> linesOf(const std::string& content) {
    const testing::TempDir dir;
    testing::writeFile(dir / "f", content);
    FileLines lines;
    EXPECT_EQ(lines.open(dir / "f"), FileRead::Read);
    std::vector<std::string> read;
    std::string_view line;
    while (lines.next(line)) {
        read.emplace_back(line);
    }
    EXPECT_FALSE(lines.failed());
    return read;
}

using Lines = std::vector<std::string>;

TEST(FileLines, EachKindOfLineEnd) {
    EXPECT_EQ(linesOf(""), Lines{});
    EXPECT_EQ(linesOf("a"), Lines{"a"});
    EXPECT_EQ(linesOf("a\r\n"), Lines{"a"});
    EXPECT_EQ(linesOf("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(linesOf("\r\n\n\r\r"), (Lines{"", "", "", ""}));
    EXPECT_EQ(linesOf("a\n\rb"), (Lines{"a", "", "b"})) << "LF CR is two line ends";
    EXPECT_EQ(linesOf("a\r"), Lines{"a"});
}

// Line ends are looked for several bytes at a time: each at every place within such a group, beside
// bytes that differ from CR or LF in one bit only.
TEST(FileLines, LineEndsAtEveryPlaceOfALine) {
    const std::string near = "\x8A\x8D\x0B\x0C\x0E\x1A\x2A\x2D\xFF";
    for (std::size_t length = 1; length <= 17; ++length) {
        SCOPED_TRACE(length);
        std::string line;
        for (std::size_t i = 0; i < length; ++i) {
            line += near[i % near.size()];
        }
        const auto joined = [&line](std::initializer_list<std::string_view> ends) {
            std::string text;
            for (const std::string_view end : ends) {
                text.append(line).append(end);
            }
            return text;
        };
        EXPECT_EQ(linesOf(joined({"\r", "\n", "\r\n", ""})), (Lines{line, line, line, line}));
        EXPECT_EQ(linesOf(joined({"\n\r", "\r\r"})), (Lines{line, "", line, ""}));
    }
}

// 65,536 bytes are one block: a CR as the last byte of a block and its LF as the first of the next are
// one line end, and a line of several blocks comes whole.
TEST(FileLines, BlockBoundaries) {
    for (const std::size_t before : {65534U, 65535U, 65536U, 131071U}) {
        SCOPED_TRACE(before);
        const std::string first(before, 'x');
        EXPECT_EQ(linesOf(first + "\r\nnext\r\n"), (Lines{first, "next"}));
        EXPECT_EQ(linesOf(first + "\rnext"), (Lines{first, "next"}));
        EXPECT_EQ(linesOf(first + "\r"), Lines{first});
    }
    std::string many;
    Lines expected;
    for (int i = 0; i < 20000; ++i) {
        expected.push_back("Zeile " + std::to_string(i));
        many += expected.back() + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    }
    EXPECT_EQ(linesOf(many), expected);
}

TEST(FileLines, OnlyRegularFiles) {
    const testing::TempDir dir;
    FileLines missing;
    EXPECT_EQ(missing.open(dir / "missing"), FileRead::Missing);
    std::string_view line;
    EXPECT_FALSE(missing.next(line));
    FileLines directory;
    EXPECT_EQ(directory.open(dir.path()), FileRead::Unreadable);
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    FileLines fifo;
    EXPECT_EQ(fifo.open(dir / "fifo"), FileRead::Unreadable) << "and did not block";
}

} // namespace
} // namespace quendal::store

#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace quendal::platform {
namespace {

TEST(CommandLine, ReadsEveryOption) {
    const CommandLine line = parseCommandLine({"--simulate", "--home", "/tmp/q", "--version"});
    EXPECT_TRUE(line.simulate);
    EXPECT_TRUE(line.version);
    EXPECT_FALSE(line.help);
    ASSERT_TRUE(line.home.has_value());
    EXPECT_EQ(*line.home, "/tmp/q");
    EXPECT_TRUE(line.error.empty());
    EXPECT_EQ(*parseCommandLine({"--home=/x"}).home, "/x");
}

TEST(CommandLine, RejectsUnknownAndIncompleteOptions) {
    EXPECT_EQ(parseCommandLine({"--simulat"}).error, "Unbekannte Option: --simulat");
    EXPECT_EQ(parseCommandLine({"--home"}).error, "Die Option --home verlangt ein Verzeichnis.");
    EXPECT_FALSE(parseCommandLine({}).home.has_value());
}

} // namespace
} // namespace quendal::platform

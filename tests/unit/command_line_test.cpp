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

TEST(CommandLine, AutostartTakesOnOrOff) {
    EXPECT_EQ(parseCommandLine({"--autostart", "on"}).autostart, true);
    EXPECT_EQ(parseCommandLine({"--autostart=off"}).autostart, false);
    EXPECT_FALSE(parseCommandLine({"--simulate"}).autostart.has_value());
}

TEST(CommandLine, RejectsUnknownAndIncompleteOptions) {
    EXPECT_EQ(parseCommandLine({"--simulat"}).error, "Unbekannte Option: --simulat");
    EXPECT_EQ(parseCommandLine({"--homes"}).error, "Unbekannte Option: --homes");
    EXPECT_EQ(parseCommandLine({"--home"}).error, "Die Option --home verlangt ein Verzeichnis.");
    EXPECT_EQ(parseCommandLine({"--autostart"}).error, "Die Option --autostart verlangt on oder off.");
    EXPECT_EQ(parseCommandLine({"--autostart", "ja"}).error,
              "Die Option --autostart verlangt on oder off, nicht ja.");
    EXPECT_EQ(parseCommandLine({"--autostart=ON"}).error,
              "Die Option --autostart verlangt on oder off, nicht ON.");
    EXPECT_FALSE(parseCommandLine({}).home.has_value());
}

} // namespace
} // namespace quendal::platform

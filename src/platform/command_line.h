#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quendal::platform {

// quendal [--home DIR] [--simulate] [--autostart on|off] [--help] [--version]
struct CommandLine {
    std::optional<std::filesystem::path> home;
    bool simulate = false;
    bool help = false;
    bool version = false;
    std::optional<bool> autostart; // --autostart on (true) or off (false)
    std::string error; // German message for an unknown or incomplete option; empty when the line is good
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();

} // namespace quendal::platform

#include "platform/command_line.h"

#include <string_view>

namespace quendal::platform {
namespace {

// One option of the usage: its name, its argument (empty for none) and its description, one line each.
struct OptionUsage {
    std::string_view name;
    std::string_view argument;
    std::vector<std::string_view> description;
};

const std::vector<OptionUsage>& optionUsages() {
    static const std::vector<OptionUsage> options = {
        {"--home",
         "VERZEICHNIS",
         {"Programmverzeichnis (quendal.INI, quendal.LOG, TARIF.DLL, FEIERTAG.LST)",
          "statt des Verzeichnisses der Programmdatei oder, installiert, statt",
          "$XDG_DATA_HOME/quendal (~/.local/share/quendal)"}},
        {"--simulate",
         "",
         {"simulierte Modems an COM1 bis COM4 statt der seriellen Schnittstellen;",
          "der Zustand steht in COM1.SIM bis COM4.SIM im Programmverzeichnis"}},
        {"--autostart",
         "on|off",
         {"mit der Sitzung starten (on) oder nicht mehr (off): legt den Eintrag",
          "quendal.desktop in ~/.config/autostart an oder entfernt ihn, und endet"}},
        {"--help", "", {"diese Hilfe"}},
        {"--version", "", {"die Programmversion, das Programmverzeichnis und woher die Dateien kommen"}},
    };
    return options;
}

// The value of an option that takes one: "--name VALUE" or "--name=VALUE". Sets `error` when it lacks.
std::optional<std::string> optionValue(const std::vector<std::string>& arguments, std::size_t& i,
                                       std::string_view name, std::string_view what, std::string& error) {
    const std::string& argument = arguments[i];
    if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=') {
        return argument.substr(name.size() + 1);
    }
    if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        error = "Die Option " + std::string(name) + " verlangt " + std::string(what) + ".";
        return std::nullopt;
    }
    return arguments[++i];
}

bool isOption(const std::string& argument, std::string_view name) {
    return argument == name ||
           (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=');
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--simulate") {
            line.simulate = true;
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version") {
            line.version = true;
        } else if (isOption(argument, "--home")) {
            const std::optional<std::string> value =
                optionValue(arguments, i, "--home", "ein Verzeichnis", line.error);
            if (!value) {
                return line;
            }
            line.home = *value;
        } else if (isOption(argument, "--autostart")) {
            const std::optional<std::string> value =
                optionValue(arguments, i, "--autostart", "on oder off", line.error);
            if (!value) {
                return line;
            }
            if (*value != "on" && *value != "off") {
                line.error = "Die Option --autostart verlangt on oder off, nicht " + *value + ".";
                return line;
            }
            line.autostart = *value == "on";
        } else {
            line.error = "Unbekannte Option: " + argument;
            return line;
        }
    }
    return line;
}

std::string usageText() {
    std::string synopsis = "Aufruf: quendal";
    std::string options;
    for (const OptionUsage& option : optionUsages()) {
        std::string head = std::string(option.name);
        if (!option.argument.empty()) {
            head += ' ';
            head += option.argument;
        }
        synopsis += " [" + head + "]";
        // The descriptions begin in column 23; a longer head stands on a line of its own.
        constexpr std::size_t kColumn = 22;
        std::string lead = "  " + head;
        if (lead.size() + 2 > kColumn) {
            options += lead + '\n';
            lead.clear();
        }
        for (const std::string_view descriptionLine : option.description) {
            lead.resize(kColumn, ' ');
            options += lead;
            options += descriptionLine;
            options += '\n';
            lead.clear();
        }
    }
    return synopsis +
           "\n\n"
           "Telefon-Gebührenzähler: beobachtet die Modemleitungen einer seriellen Schnittstelle und zählt\n"
           "die Gebühreneinheiten jeder Verbindung.\n\n" +
           options;
}

} // namespace quendal::platform

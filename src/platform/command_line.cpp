#include "platform/command_line.h"

namespace quendal::platform {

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
        } else if (argument == "--home") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                line.error = "Die Option --home verlangt ein Verzeichnis.";
                return line;
            }
            line.home = arguments[++i];
        } else if (argument.starts_with("--home=")) {
            line.home = argument.substr(7);
        } else {
            line.error = "Unbekannte Option: " + argument;
            return line;
        }
    }
    return line;
}

std::string usageText() {
    return "Aufruf: quendal [--home VERZEICHNIS] [--simulate] [--help] [--version]\n"
           "\n"
           "Telefon-Gebührenzähler: beobachtet die Modemleitungen einer seriellen Schnittstelle und zählt\n"
           "die Gebühreneinheiten jeder Verbindung.\n"
           "\n"
           "  --home VERZEICHNIS  Programmverzeichnis (quendal.INI, quendal.LOG, TARIF.DLL, FEIERTAG.LST)\n"
           "                      statt des Verzeichnisses der Programmdatei\n"
           "  --simulate          simulierte Modems an COM1 bis COM4 statt der seriellen Schnittstellen;\n"
           "                      der Zustand steht in COM1.SIM bis COM4.SIM im Programmverzeichnis\n"
           "  --help              diese Hilfe\n"
           "  --version           die Programmversion\n";
}

} // namespace quendal::platform

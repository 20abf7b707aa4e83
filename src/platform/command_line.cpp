// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/command_line.h"

#include <string_view>
#include <utility>

namespace quendal::platform {
namespace {

// One option of the usage: its name, its argument (empty for none), its description, one line each, and
// its short form (empty for none).
struct OptionUsage {
    // The views refer to string literals in optionUsages, which last as long as the program. The
    // name includes its dashes, as unknownArgumentError compares it with what the user typed.
    std::string_view name;
    // More than help text: an empty argument makes unknownArgumentError say that the option takes
    // no value. It has to agree with the way parseCommandLine reads the option.
    std::string_view argument;
    std::vector<std::string_view> description;
    // Empty by default, so that only entries with a short form need to give a fourth value.
    std::string_view shortName = {};
};

const std::vector<OptionUsage>& optionUsages() {
    // Built at the first call and kept, as callers get a reference. The order here is the order of
    // the help. A new option also needs its branch in parseCommandLine and its place in the fixed
    // lines of usageText.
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
        {"--status",
         "",
         {"fragt das laufende Quendal dieses Programmverzeichnisses nach dem Stand",
          "der Zählung, gibt ihn in einer Zeile aus und endet; Status 3, wenn keines läuft"}},
        {"--follow",
         "",
         {"mit --status: bleibt verbunden und gibt eine neue Zeile aus, sobald sich",
          "der Stand ändert (höchstens eine je Sekunde); endet mit Quendal, Status 0"}},
        {"--json", "", {"mit --status: ein JSON-Objekt statt der Zeile, für Skripte"}},
        {"--headless",
         "",
         {"das ganze Programm ohne Fenster und ohne Bildschirm, etwa als Dienst:",
          "Meldungsfenster werden zu einer Zeile auf der Standardfehlerausgabe (mit",
          "ihrer Vorgabe als Antwort), dazu eine Zeile je Ereignis der Zählung"}},
        {"--quiet",
         "",
         {"mit --headless: nur die Zeilen der Meldungsfenster und Warnungen, keine je Ereignis"}},
        {"--report",
         "",
         {"fasst die Logdatei je Monat und Ziel zusammen und endet (auch ohne laufendes",
          "Quendal). Die Logdatei nennt von jeder Dauer nur den Teil unter 24 Stunden:",
          "eine Verbindung von 24 Stunden oder mehr zählt nur mit diesem Rest"}},
        {"--from",
         "DATUM",
         {"mit --report: nur Verbindungen ab diesem Tag. DATUM ist ein Datum",
          "nach ISO 8601 (2026-12-01) oder im kurzen Datumsformat der",
          "Regionaleinstellungen (deutsch 01.12.26)"}},
        {"--to", "DATUM", {"mit --report: nur Verbindungen bis zu diesem Tag"}},
        {"--tariff",
         "",
         {"zeigt, was die TARIF.DLL des Programmverzeichnisses an einem Tag berechnet:",
          "die Tarifzeiten mit ihren Stunden, je Tarifbereich die Länge einer Einheit",
          "und den Preis je Minute; endet danach (auch ohne laufendes Quendal)"}},
        {"--date", "DATUM", {"mit --tariff: dieser Tag statt heute (DATUM wie bei --from)"}},
        {"--csv",
         "",
         {"mit --report: eine Zeile je Verbindung, mit --tariff eine je Tarifzeit und",
          "Tarifbereich, als CSV mit \";\" und Dezimalkomma, für eine Tabellenkalkulation"}},
        {"--html",
         "",
         {"mit --report: eine HTML-Seite mit Diagrammen (Kosten je Monat, Ziele,",
          "Wochentage und Stunden) und den Tabellen, auf der Standardausgabe"}},
        {"--show",
         "",
         {"mit --report: legt diese Seite im Laufzeitverzeichnis ab und öffnet sie",
          "mit xdg-open im Browser"}},
        {"--help", "", {"diese Hilfe"}, "-h"},
        {"--version",
         "",
         {"die Programmversion, das Programmverzeichnis und woher die Dateien kommen"},
         "-V"},
    };
    return options;
}

// The value of an option that takes one: "--name VALUE" or "--name=VALUE". Sets `error` when it lacks.
std::optional<std::string> optionValue(const std::vector<std::string>& arguments, std::size_t& i,
                                       std::string_view name, std::string_view what, std::string& error) {
    const std::string& argument = arguments[i];
    // For "--from=2026-12-01" and the name "--from", the character at 6 is "=" and the value
    // begins at 7. The size is compared first, so that the index stays inside the argument.
    if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=') {
        return argument.substr(name.size() + 1);
    }
    // The value must be the next argument. When there is none, or it is empty, i stays where it is
    // and the caller finds the reason in error.
    if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
        error = "Die Option " + std::string(name) + " verlangt " + std::string(what) + ".";
        return std::nullopt;
    }
    // Moves the caller's loop index onto the value, so that the loop goes on behind it: with the
    // option at 0, the value is at 1 and the next option is read at 2.
    return arguments[++i];
}

// Takes both spellings, "--home" and "--home=x", but no longer word that merely begins alike, such
// as "--homework".
bool isOption(const std::string& argument, std::string_view name) {
    return argument == name ||
           (argument.starts_with(name) && argument.size() > name.size() && argument[name.size()] == '=');
}

// An argument as a message names it: in German quotes, a control character as "?", so that the message
// stays one line.
std::string named(std::string_view argument) {
    std::string text = "„";
    for (const char c : argument) {
        // The cast matters where char is signed: the bytes of an umlaut in UTF-8 would be negative
        // there, count as smaller than 0x20 and turn into "?".
        text += static_cast<unsigned char>(c) < 0x20 || c == '\x7F' ? '?' : c;
    }
    return text + "“";
}

// The message for an argument that no option takes: an option of the usage given a value it does not
// take, an unknown option, or an argument that is no option.
std::string unknownArgumentError(const std::string& argument) {
    // An empty argument ends here as well, since it has no dash to begin with.
    if (!argument.starts_with('-')) {
        return "Unerwartetes Argument " + named(argument) + ".";
    }
    // Without "=" find gives npos and the name is the whole argument. A name shorter than the
    // argument therefore means that a value was attached, as in "--json=1".
    const std::string_view name = std::string_view(argument).substr(0, argument.find('='));
    if (name.size() < argument.size()) {
        for (const OptionUsage& option : optionUsages()) {
            // Options that take a value do not get this far with "=", because isOption has
            // recognised them in parseCommandLine. Only the long names are compared, so "-h=1" is
            // reported as an unknown option.
            if (option.name == name && option.argument.empty()) {
                return "Die Option " + std::string(name) + " nimmt keinen Wert.";
            }
        }
    }
    return "Unbekannte Option " + named(argument) + ".";
}

// Options that only make sense together, and the ways of running that exclude each other.
std::string combinationError(const CommandLine& line) {
    // At most one of these may be given. The table's order, not the user's, decides the order in
    // the message: "--report --status" is answered with --status first, then --report.
    const std::pair<bool, const char*> ways[] = {{line.status, "--status"},
                                                 {line.report, "--report"},
                                                 {line.tariff, "--tariff"},
                                                 {line.headless, "--headless"}};
    const char* way = nullptr;
    for (const auto& [given, name] : ways) {
        if (given && way != nullptr) {
            return std::string("Die Optionen ") + way + " und " + name + " schließen einander aus.";
        }
        if (given) {
            way = name;
        }
    }
    if (way != nullptr && line.autostart) {
        return std::string("Die Optionen ") + way + " und --autostart schließen einander aus.";
    }
    // From here on an option is refused when the one it depends on is absent. The first rule that
    // fails gives the message, so "--json --csv" alone is told about --json only.
    if (line.json && !line.status) {
        return "Die Option --json gilt nur mit --status.";
    }
    if (line.follow && !line.status) {
        return "Die Option --follow gilt nur mit --status.";
    }
    if (line.quiet && !line.headless) {
        return "Die Option --quiet gilt nur mit --headless.";
    }
    if (line.csv && !line.report && !line.tariff) {
        return "Die Option --csv gilt nur mit --report oder --tariff.";
    }
    // The four options that need --report share one loop. The two dates are reduced to whether
    // they were given, so that they fit in the same list as the switches.
    for (const auto& [given, name] :
         {std::pair{line.html, "--html"}, std::pair{line.show, "--show"},
          std::pair{line.from.has_value(), "--from"}, std::pair{line.to.has_value(), "--to"}}) {
        if (given && !line.report) {
            return std::string("Die Option ") + name + " gilt nur mit --report.";
        }
    }
    // --html and --show have passed the loop above, so --report is known to be given here. With
    // all three options present the message names --html.
    if (line.csv && (line.html || line.show)) {
        return std::string("Die Optionen --csv und ") + (line.html ? "--html" : "--show") +
               " schließen einander aus.";
    }
    if (line.html && line.show) {
        return "Die Optionen --html und --show schließen einander aus.";
    }
    if (line.date && !line.tariff) {
        return "Die Option --date gilt nur mit --tariff.";
    }
    // An empty text means that the combination is allowed; parseCommandLine stores it as the
    // error.
    return {};
}

} // namespace

// Reads the arguments once from left to right and stops at the first one that is wrong. The result
// then holds what was read up to there, so a caller must look at error before it uses the rest. An
// option given twice is no error, and the later value replaces the earlier one. Rules between
// options wait until the end, which is why "--json --status" is as good as "--status --json".
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--simulate") {
            line.simulate = true;
        } else if (argument == "--help" || argument == "-h") {
            // Only noted, like the other switches: the reading goes on, and a wrong argument after
            // --help still sets the error.
            line.help = true;
        } else if (argument == "--version" || argument == "-V") {
            line.version = true;
        } else if (argument == "--status") {
            line.status = true;
        } else if (argument == "--json") {
            line.json = true;
        } else if (argument == "--follow") {
            line.follow = true;
        } else if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--quiet") {
            line.quiet = true;
        } else if (argument == "--report") {
            line.report = true;
        } else if (argument == "--tariff") {
            line.tariff = true;
        } else if (argument == "--csv") {
            line.csv = true;
        } else if (argument == "--html") {
            line.html = true;
        } else if (argument == "--show") {
            line.show = true;
        } else if (isOption(argument, "--from") || isOption(argument, "--to") ||
                   isOption(argument, "--date")) {
            // The name serves twice, in the message of optionValue and below to choose the field.
            // The date is stored as the text the user wrote; whether it is a date is not decided
            // here.
            const std::string_view name =
                isOption(argument, "--from") ? "--from" : (isOption(argument, "--to") ? "--to" : "--date");
            const std::optional<std::string> value = optionValue(arguments, i, name, "ein Datum", line.error);
            if (!value) {
                // optionValue has set the error already. Leaving at once keeps it, as
                // combinationError at the end would overwrite it.
                return line;
            }
            (name == "--from" ? line.from : (name == "--to" ? line.to : line.date)) = *value;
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
            // Only these two exact words count; "On" or "1" is refused.
            if (*value != "on" && *value != "off") {
                line.error = "Die Option --autostart verlangt on oder off, nicht " + *value + ".";
                return line;
            }
            line.autostart = *value == "on";
        } else {
            line.error = unknownArgumentError(argument);
            return line;
        }
    }
    // Reached only when each argument was understood, so no earlier message is lost by the
    // assignment.
    line.error = combinationError(line);
    return line;
}

// Puts the fixed lines of the call forms in front of a list made from optionUsages. The call forms
// are written out by hand and do not follow the table.
std::string usageText() {
    std::string options;
    for (const OptionUsage& option : optionUsages()) {
        std::string head = option.shortName.empty()
                               ? std::string(option.name)
                               : std::string(option.shortName) + ", " + std::string(option.name);
        if (!option.argument.empty()) {
            head += ' ';
            head += option.argument;
        }
        // The descriptions begin in column 23; a longer head stands on a line of its own.
        constexpr std::size_t kColumn = 22;
        std::string lead = "  " + head;
        // Two blanks at least must separate head and description. "  --home VERZEICHNIS" has 20
        // characters, and 20 + 2 is just 22, so it stays on the line of its description; one
        // character more would move it to its own.
        if (lead.size() + 2 > kColumn) {
            options += lead + '\n';
            lead.clear();
        }
        for (const std::string_view descriptionLine : option.description) {
            // Fills the head with blanks up to the column for the first line. As lead is emptied
            // after each line, the following ones get 22 blanks. The size counts bytes, so names
            // and arguments must be plain ASCII for the columns to line up; the descriptions come
            // after the padding and may hold umlauts.
            lead.resize(kColumn, ' ');
            options += lead;
            options += descriptionLine;
            options += '\n';
            lead.clear();
        }
    }
    return "Aufruf: quendal [--home VERZEICHNIS] [--simulate] [--autostart on|off] [--help] [--version]\n"
           "       quendal [--home VERZEICHNIS] [--simulate] --headless [--quiet]\n"
           "       quendal [--home VERZEICHNIS] --status [--follow] [--json]\n"
           "       quendal [--home VERZEICHNIS] --report [--from DATUM] [--to DATUM] [--csv | --html | "
           "--show]\n"
           "       quendal [--home VERZEICHNIS] --tariff [--date DATUM] [--csv]\n\n"
           "Telefon-Gebührenzähler: beobachtet die Modemleitungen einer seriellen Schnittstelle und zählt\n"
           "die Gebühreneinheiten jeder Verbindung.\n\n" +
           options;
}

} // namespace quendal::platform

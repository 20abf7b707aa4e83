// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/autostart.h"

#include "base/text.h"
#include "platform/file_replace.h"
#include "platform/program_paths.h"
#include "platform/system_error_text.h"
#include "platform/user_directories.h"

#include <cerrno>
#include <unistd.h>

namespace quendal::platform {
namespace {

// Switches the start with the session on and off by writing or removing one desktop entry.
// switchAutostart leads: for "on" autostartEntry rewrites the given entry line by line around the
// new command, and writeAutostartEntry stores the result. An argument is escaped in two layers,
// first by execArgument for the command line, then by stringValue for the file. The write and
// remove functions return an empty text for success, while an empty text from autostartEntry means
// failure.
constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";

// One argument of an Exec line: quoted when it holds a reserved character, "%" doubled.
std::string execArgument(std::string_view argument) {
    // An empty argument needs its quotes, or it would vanish between two blanks.
    const bool quote = argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
    std::string text = quote ? "\"" : "";
    for (const char c : argument) {
        // A single "%" would begin a field code, inside quotes as well as outside.
        if (c == '%') {
            text += "%%";
            continue;
        }
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) {
            text += '\\';
        }
        text += c;
    }
    if (quote) {
        text += '"';
    }
    return text;
}

// A value of type string: backslash and the control characters written as escapes.
std::string stringValue(std::string_view value) {
    std::string text;
    for (const char c : value) {
        switch (c) {
        case '\\':
            text += "\\\\";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\t':
            text += "\\t";
            break;
        case '\r':
            text += "\\r";
            break;
        default:
            text += c;
        }
    }
    return text;
}

// The "=" must follow the key, with blanks allowed between: "Exec = x" is a line of "Exec",
// "ExecFoo=x" is not.
bool isKeyLine(std::string_view line, std::string_view key) {
    if (!line.starts_with(key)) {
        return false;
    }
    const std::string_view rest = trimLeadingBlanks(line.substr(key.size()));
    return rest.starts_with('=');
}

} // namespace

std::filesystem::path autostartEntryPath(const std::filesystem::path& configHome) {
    return configHome / "autostart" / "quendal.desktop";
}

std::string autostartEntry(std::string_view desktopEntry, const std::vector<std::string>& command) {
    std::string exec;
    for (const std::string& argument : command) {
        if (!isValidUtf8(argument)) {
            return {};
        }
        if (!exec.empty()) {
            exec += ' ';
        }
        exec += execArgument(argument);
    }
    // The second layer doubles the backslashes of the first: /a$b is "/a\$b" after execArgument
    // and "/a\\$b" in the file.
    const std::string execLine = "Exec=" + stringValue(exec);
    // TryExec names the program file alone, so it gets the string escapes but no quotes.
    const std::string tryExecLine = command.empty() ? "" : "TryExec=" + stringValue(command.front());

    std::string entry;
    bool inMainGroup = false;
    bool inActionGroup = false;
    bool execWritten = false;
    const auto writeExec = [&] {
        entry += execLine + '\n';
        if (!tryExecLine.empty()) {
            entry += tryExecLine + '\n';
        }
        execWritten = true;
    };
    std::string_view rest = desktopEntry;
    while (!rest.empty()) {
        // A last line without a line break is taken whole; the copy ends it with one.
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.starts_with('[')) {
            // The main group ends here without an Exec line. Written after the next header, the
            // lines would belong to that other group.
            if (inMainGroup && !execWritten) {
                writeExec();
            }
            inMainGroup = line == "[Desktop Entry]";
            inActionGroup = line.starts_with("[Desktop Action ");
        } else if (inMainGroup && (isKeyLine(line, "Exec") || isKeyLine(line, "TryExec"))) {
            // The new pair takes the place of the first Exec or TryExec line; the further ones are
            // dropped.
            if (!execWritten) {
                writeExec();
            }
            continue;
        }
        // The session starts the entry and shows none of its actions; theirs would start another program
        // than the one the entry names.
        if (inActionGroup || (inMainGroup && isKeyLine(line, "Actions"))) {
            continue;
        }
        entry += line;
        entry += '\n';
    }
    // Either the main group ran to the end without an Exec line, or there was none at all. Leaving
    // the group writes the lines, so the header added here never doubles an existing one.
    if (!execWritten) {
        if (!inMainGroup) {
            entry += "[Desktop Entry]\n";
        }
        writeExec();
    }
    return entry;
}

std::string writeAutostartEntry(const std::filesystem::path& file, std::string_view entry) {
    if (std::string problem = createPrivateDirectory(file.parent_path(), "Das Verzeichnis");
        !problem.empty()) {
        return problem;
    }
    return replaceFile(file, entry, 0644);
}

std::string removeAutostartEntry(const std::filesystem::path& file) {
    // A file that is already gone counts as removed, so one deleted since the caller looked is no
    // error.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        return "Kann " + file.string() + " nicht entfernen: " + systemErrorText(errno) + ".";
    }
    return {};
}

AutostartOutcome switchAutostart(bool on, const std::filesystem::path& configHome,
                                 std::string_view desktopEntry, const std::vector<std::string>& command) {
    // With an empty directory the entry's path would be relative to the current directory.
    if (configHome.empty()) {
        return {false, "Kein Verzeichnis für den Autostart: weder XDG_CONFIG_HOME noch HOME nennt eines."};
    }
    const std::filesystem::path file = autostartEntryPath(configHome);
    if (!on) {
        // Asked only to choose the message, as removing a missing entry succeeds too.
        if (!namePresent(file)) {
            return {true, "Quendal startet nicht mit der Sitzung: " + file.string() + " gibt es nicht."};
        }
        if (std::string problem = removeAutostartEntry(file); !problem.empty()) {
            return {false, problem};
        }
        return {true, "Quendal startet nicht mehr mit der Sitzung: " + file.string() + " ist entfernt."};
    }
    const std::string entry = autostartEntry(desktopEntry, command);
    // With valid arguments the entry holds at least its Exec line, so empty can only mean an
    // argument that is not UTF-8.
    if (entry.empty()) {
        return {false, "Der Aufruf kann nicht in einem Desktop-Eintrag stehen: ein Pfad ist nicht in UTF-8."};
    }
    if (std::string problem = writeAutostartEntry(file, entry); !problem.empty()) {
        return {false, problem};
    }
    return {true, "Quendal startet von nun an mit der Sitzung: " + file.string() + " ist angelegt."};
}

} // namespace quendal::platform

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/report_command_show.h"

#include "core/exit_status.h"
#include "platform/file_replace.h"
#include "platform/program_starter.h"
#include "platform/standard_error.h"
#include "platform/user_directories.h"
#include "qt/qt_single_instance.h"

#include <cstdio>

namespace quendal::qt {

// Puts a finished report page into a file in the user's runtime directory and hands that file to
// the desktop to open. The path is worked out separately from the writing, and an empty path ends
// the run before anything is written. The page is complete on disk before xdg-open is even looked
// up, so the later failure messages can name a file the user can open by hand.
std::filesystem::path reportPageFile(const std::filesystem::path& programDirectory) {
    const std::filesystem::path runtime = QtSingleInstance::defaultRuntimeDirectory().toStdString();
    // Only this user can have put anything there: no link or file of another user can stand under the
    // page's name.
    if (runtime.empty() || !platform::isPrivateDirectory(runtime)) {
        return {};
    }
    return runtime / (QtSingleInstance::instanceName(programDirectory).toStdString() + "-auswertung.html");
}

int showReportPage(const std::string& page, const std::filesystem::path& programDirectory) {
    const std::filesystem::path file = reportPageFile(programDirectory);
    if (file.empty()) {
        platform::writeStandardError("Kein privates Laufzeitverzeichnis für die Auswertung: XDG_RUNTIME_DIR "
                                     "nennt keines, das nur Ihnen gehört. Mit --report --html > DATEI lässt "
                                     "sich die Seite anderswo ablegen.");
        return core::kExitCannotStart;
    }
    // The returned text is the result: empty means the page is in place, anything else is the
    // message to print.
    if (const std::string problem = platform::replaceFile(file, page, 0600); !problem.empty()) {
        platform::writeStandardError(problem);
        return core::kExitCannotStart;
    }
    platform::PosixProgramStarter programs;
    const std::filesystem::path opener = programs.locate("xdg-open");
    if (opener.empty()) {
        platform::writeStandardError("xdg-open fehlt (Debian-Paket xdg-utils): die Auswertung steht in " +
                                     file.string() + ".");
        return core::kExitCannotStart;
    }
    // The path is one element of the argument list, so a space in it needs no quoting. An empty
    // reason says only that the opener was started; whether a browser then shows the page is not
    // seen here.
    if (const std::string reason = programs.startDetached(opener, {file.string()}); !reason.empty()) {
        platform::writeStandardError(opener.string() + " kann nicht gestartet werden: " + reason +
                                     ". Die Auswertung steht in " + file.string() + ".");
        return core::kExitCannotStart;
    }
    std::printf("Die Auswertung steht in %s und öffnet sich im Browser.\n", file.c_str());
    return core::kExitOk;
}

} // namespace quendal::qt

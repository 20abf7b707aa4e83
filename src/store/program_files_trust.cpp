// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/program_files_trust.h"

#include "platform/path_trust.h"
#include "store/program_files.h"

namespace quendal::store {

// Asks the platform layer about three paths in a fixed order and turns the first finding into a
// text built from the role and the path. The settings path is derived from the same paths object
// as the program directory, so the two checks concern one installation.
std::string untrustedProgramFilesText(const platform::ProgramPaths& paths,
                                      const std::filesystem::path& executable) {
    struct Checked {
        const char* role;
        std::filesystem::path path;
    };
    const Checked checked[] = {
        {"Das Programmverzeichnis", paths.directory},
        {"Das Verzeichnis der Programmdatei", executable.parent_path()},
        {"Die Einstellungsdatei", settingsPath(paths)},
    };
    for (const Checked& check : checked) {
        if (check.path.empty()) {
            continue; // the executable's path is unknown
        }
        const platform::PathTrust trust = platform::trustOfPath(check.path);
        // A missing path does not end the search, so a later path can still supply the finding.
        if (trust && trust.problem != platform::PathTrust::Problem::Missing) {
            return platform::pathTrustText(check.role, check.path, trust);
        }
    }
    return {};
}

} // namespace quendal::store

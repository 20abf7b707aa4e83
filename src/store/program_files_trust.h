// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the program may trust what it reads, loads and runs from its directories, as ssh asks of its
// files: nobody but the user and root may change the program directory (the settings name the editor that
// "Logdatei zeigen" starts and the log; TARIF.DLL and the default files may lie there), the directory of
// the executable (Qt loads plugins from it), or the settings file.

#include "platform/program_paths.h"

#include <filesystem>
#include <string>

namespace quendal::store {

// What another user could change of the program's files, in German for standard error (the first problem
// found); empty when nothing. A program directory or settings file that does not exist yet counts as
// nothing: the program makes it, for the user alone.
std::string untrustedProgramFilesText(const platform::ProgramPaths& paths,
                                      const std::filesystem::path& executable);

} // namespace quendal::store

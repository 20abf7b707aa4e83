// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the user is told when TARIF.DLL cannot be used: at start-up in the box "Quendal - Programmabbruch",
// with quendal --tariff on standard error.

#include "tariff/tariff_library.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace quendal::core {

inline constexpr std::string_view kLibraryMissingText =
    "Die Bibliothek TARIF.DLL mit den\r\naktuellen Tarifinformationen konnte\r\nnicht im "
    "Quendal-Verzeichnis\r\n"
    "gefunden werden.";

// What the user can mend about a library that is there but was refused (the file's full path and the
// reason, in German); empty for a missing file.
std::string libraryRefusalText(const tariff::TariffLibrary& library, const std::filesystem::path& file);

// The same for standard error, in one line: the message, and the file looked for or why it was refused.
std::string libraryMissingLine(const tariff::TariffLibrary& library, const std::filesystem::path& file);

} // namespace quendal::core

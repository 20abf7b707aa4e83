// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tariff_library_refusal.h"

#include "base/text.h"

namespace quendal::core {

// Turns the load state of the tariff library into German text. A refusal by the loader comes
// first, then a missing entry point; if neither applies the reason is empty, and
// libraryMissingLine names the path looked for instead.
std::string libraryRefusalText(const tariff::TariffLibrary& library, const std::filesystem::path& file) {
    if (library.refusal() == platform::LoadRefusal::None) {
        return library.missingEntryPoint().empty()
                   ? std::string()
                   : file.string() + " enthält die Funktion " + library.missingEntryPoint() + " nicht.";
    }
    return platform::loadRefusalText(library.refusal(), file);
}

std::string libraryMissingLine(const tariff::TariffLibrary& library, const std::filesystem::path& file) {
    const std::string message = oneLine(kLibraryMissingText);
    const std::string reason = libraryRefusalText(library, file);
    if (reason.empty()) {
        // The message ends in a full stop; cutting it off lets the path follow a colon, as in
        // "gefunden werden: " and the file.
        return message.substr(0, message.size() - 1) + ": " + file.string();
    }
    return message + " " + reason;
}

} // namespace quendal::core

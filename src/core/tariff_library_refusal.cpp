// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tariff_library_refusal.h"

#include "base/text.h"

namespace quendal::core {

std::string libraryRefusalText(const tariff::TariffLibrary& library, const std::filesystem::path& file) {
    const std::string name = file.string();
    switch (library.refusal()) {
    case platform::LoadRefusal::None:
        return library.missingEntryPoint().empty()
                   ? std::string()
                   : name + " enthält die Funktion " + library.missingEntryPoint() + " nicht.";
    case platform::LoadRefusal::Missing:
        return {};
    case platform::LoadRefusal::SymbolicLink:
        return name + " ist eine symbolische Verknüpfung; geladen wird nur eine gewöhnliche Datei.";
    case platform::LoadRefusal::NotRegularFile:
        return name + " ist keine gewöhnliche Datei.";
    case platform::LoadRefusal::ForeignOwner:
        return name + " gehört weder Ihnen noch root.";
    case platform::LoadRefusal::WritableByOthers:
        return name + " ist für Gruppe oder andere beschreibbar.";
    case platform::LoadRefusal::Unreadable:
        return name + " ist nicht lesbar.";
    case platform::LoadRefusal::NotLoadable:
        return name + " ist keine ladbare Bibliothek für dieses System.";
    }
    return {};
}

std::string libraryMissingLine(const tariff::TariffLibrary& library, const std::filesystem::path& file) {
    const std::string message = oneLine(kLibraryMissingText);
    const std::string reason = libraryRefusalText(library, file);
    if (reason.empty()) {
        return message.substr(0, message.size() - 1) + ": " + file.string();
    }
    return message + " " + reason;
}

} // namespace quendal::core

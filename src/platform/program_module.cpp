// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/program_module.h"

#include "platform/module_loader.h"
#include "platform/path_trust.h"

#include <cstring>
#include <dlfcn.h>

namespace quendal::platform {

// Locates a separate part of the program, checks it and loads it into the process.
// loadProgramModule goes from the file's own properties to the directories on its way, then to the
// load and the version comparison, and stops at the first failure with a null entry and a German
// text. The checks must precede dlopen, which already runs the initialisers of the loaded object.
std::filesystem::path programModuleFile(const std::filesystem::path& executable,
                                        const std::optional<Installation>& installation,
                                        std::string_view name) {
    const std::filesystem::path directory =
        installation ? installation->libraryDirectory : executable.parent_path();
    return directory / name;
}

ProgramModule loadProgramModule(const std::filesystem::path& file, std::string_view version) {
    const std::string name = file.string();
    const LoadRefusal refusal = refusalOfModuleFile(file);
    if (refusal == LoadRefusal::Missing) {
        return {nullptr, "Der Programmteil " + name + " fehlt; Quendal ist nicht vollständig installiert."};
    }
    if (refusal != LoadRefusal::None) {
        return {nullptr, "Der Programmteil " + loadRefusalText(refusal, file)};
    }
    if (const PathTrust trust = trustOfPath(file)) {
        return {nullptr, pathTrustText("Der Programmteil", file, trust)};
    }
    // The part's objects and Qt stay until the process ends: the handle is never closed.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW makes unresolved functions fail here, with a message, rather than at their first
    // call.
    if (handle == nullptr) {
        // dlerror clears its state when read, so the text is fetched once and kept.
        const char* reason = ::dlerror();
        return {nullptr, "Der Programmteil " + loadRefusalText(LoadRefusal::NotLoadable, file) +
                             (reason != nullptr ? std::string(" (") + reason + ")" : std::string())};
    }
    const auto* partVersion = static_cast<const char*>(::dlsym(handle, kModuleVersionName));
    void* entry = ::dlsym(handle, kModuleEntryName);
    // The version is compared by content and before the entry is handed out, so a part with
    // another version text is never called through it.
    if (partVersion == nullptr || entry == nullptr || std::string_view(partVersion) != version) {
        return {nullptr, "Der Programmteil " + name + " gehört nicht zu dieser Programmdatei (Quendal " +
                             std::string(version) + ")."};
    }
    return {reinterpret_cast<ModuleEntry>(entry), {}};
}

} // namespace quendal::platform

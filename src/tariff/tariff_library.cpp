// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tariff/tariff_library.h"

#include "base/text.h"

namespace quendal::tariff {
namespace {

// Looks up one entry point; a missing one leaves its name in `missing`.
template <typename Function>
bool lookUp(platform::Module& module, const char* name, Function& slot, std::string& missing) {
    // The cast checks no signature, so the slot's type in EntryPoints has to match the library's
    // function exactly; calling through a wrong type is undefined behaviour.
    slot = reinterpret_cast<Function>(module.symbol(name));
    if (slot == nullptr) {
        missing = name;
    }
    return slot != nullptr;
}

// The chain stops at the first failed lookup, so `missing` names the earliest absent entry point
// and the slots after it stay null.
bool lookUpEntryPoints(platform::Module& module, EntryPoints& entries, std::string& missing) {
    // In the order of the library's interface; every one must be there.
    return lookUp(module, "GetVersionInfo", entries.GetVersionInfo, missing) &&
           lookUp(module, "GetAreaDesc", entries.GetAreaDesc, missing) &&
           lookUp(module, "GetAreasCount", entries.GetAreasCount, missing) &&
           lookUp(module, "GetTimeDesc", entries.GetTimeDesc, missing) &&
           lookUp(module, "GetDuration", entries.GetDuration, missing) &&
           lookUp(module, "GetCurrentTime", entries.GetCurrentTime, missing) &&
           lookUp(module, "GetCurrentDay", entries.GetCurrentDay, missing) &&
           lookUp(module, "GetPfPerUnit", entries.GetPfPerUnit, missing) &&
           lookUp(module, "GetCurrencyDesc", entries.GetCurrencyDesc, missing) &&
           lookUp(module, "GetDayDesc", entries.GetDayDesc, missing);
}

} // namespace

std::string copyLibraryText(const char* text) {
    if (text == nullptr) {
        return {};
    }
    // Decoding comes before cutting, so the limit applies to the decoded text and not to the
    // library's raw bytes.
    return leftCharacters(decodeExternalText(text), kMaxTextLength);
}

bool TariffLibrary::load(platform::ModuleLoader& loader, const std::filesystem::path& file) {
    // The old library goes first, so a failed load leaves none loaded, not the previous one.
    release();
    // Clears the name left by an earlier attempt, which would otherwise be reported beside a new
    // refusal.
    missingEntryPoint_.clear();
    platform::ModuleLoad load = loader.tryLoad(file);
    // Stored before the checks below, so the loader's reason survives the early return.
    refusal_ = load.refusal;
    std::unique_ptr<platform::Module> module = std::move(load.module);
    EntryPoints entries;
    // The null test must stand first because the lookup dereferences the module. On failure the
    // local module is destroyed on return, and the members are still in their released state.
    if (module == nullptr || !lookUpEntryPoints(*module, entries, missingEntryPoint_)) {
        return false;
    }
    // Both members are set only after every lookup succeeded. That lets loaded() test the module
    // alone and still vouch for all entry pointers being non-null.
    module_ = std::move(module);
    entries_ = entries;
    return true;
}

void TariffLibrary::release() {
    // The pointers lead into the module's code, so they are cleared before the module is let go.
    entries_ = EntryPoints{};
    module_.reset();
}

std::string TariffLibrary::versionInfo() const {
    // The loaded() test guards this call and those below, since the pointers are null without a
    // module.
    return loaded() ? copyLibraryText(entries_.GetVersionInfo()) : std::string();
}

std::string TariffLibrary::wholeVersionInfo() const {
    // Null needs its own test here, because this path bypasses copyLibraryText together with its
    // limit.
    const char* text = loaded() ? entries_.GetVersionInfo() : nullptr;
    return text == nullptr ? std::string() : decodeExternalText(text);
}

std::string TariffLibrary::areaDesc(std::int16_t area) const {
    return loaded() ? copyLibraryText(entries_.GetAreaDesc(area)) : std::string();
}

std::int16_t TariffLibrary::areasCount() const {
    // 0 stands for no library, so a caller that must tell this from a 0 the library returned has
    // to ask loaded(). The other numeric queries below do the same.
    return loaded() ? entries_.GetAreasCount() : std::int16_t{0};
}

std::string TariffLibrary::timeDesc(std::int16_t tariffTime) const {
    return loaded() ? copyLibraryText(entries_.GetTimeDesc(tariffTime)) : std::string();
}

std::int16_t TariffLibrary::duration(std::int16_t area, std::int16_t tariffTime) const {
    return loaded() ? entries_.GetDuration(area, tariffTime) : std::int16_t{0};
}

std::int16_t TariffLibrary::currentTime(std::int16_t tariffDay, std::int16_t hour,
                                        std::int16_t minute) const {
    return loaded() ? entries_.GetCurrentTime(tariffDay, hour, minute) : std::int16_t{0};
}

std::int16_t TariffLibrary::currentDay(std::int16_t day, std::int16_t month, std::int16_t year,
                                       std::int16_t dayOfWeek, bool holiday) const {
    return loaded() ? entries_.GetCurrentDay(day, month, year, dayOfWeek, holiday) : std::int16_t{0};
}

std::int16_t TariffLibrary::pfPerUnit() const {
    return loaded() ? entries_.GetPfPerUnit() : std::int16_t{0};
}

std::string TariffLibrary::currencyDesc() const {
    return loaded() ? copyLibraryText(entries_.GetCurrencyDesc()) : std::string();
}

} // namespace quendal::tariff

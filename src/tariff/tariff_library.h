// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tariff library TARIF.DLL: all tariff knowledge (areas, tariff times and days, unit lengths and the
// price of a unit) comes from its ten entry points. The program never interprets an index; it only passes
// back indexes the library handed out.

#include "platform/module_loader.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace quendal::tariff {

struct EntryPoints {
    const char* (*GetVersionInfo)() = nullptr;
    const char* (*GetAreaDesc)(std::int16_t area) = nullptr;
    std::int16_t (*GetAreasCount)() = nullptr;
    const char* (*GetTimeDesc)(std::int16_t tariffTime) = nullptr;
    std::int16_t (*GetDuration)(std::int16_t area, std::int16_t tariffTime) = nullptr;
    std::int16_t (*GetCurrentTime)(std::int16_t tariffDay, std::int16_t hour, std::int16_t minute) = nullptr;
    std::int16_t (*GetCurrentDay)(std::int16_t day, std::int16_t month, std::int16_t year,
                                  std::int16_t dayOfWeek, bool holiday) = nullptr;
    std::int16_t (*GetPfPerUnit)() = nullptr;
    const char* (*GetCurrencyDesc)() = nullptr;
    const char* (*GetDayDesc)(std::int16_t tariffDay) = nullptr;
};

// A text the library owns, copied at once: null reads as empty, bytes that are not UTF-8 as Windows-1252,
// and at most the first 255 characters are kept.
std::string copyLibraryText(const char* text);

class TariffLibrary {
  public:
    // Loads the module and looks up the ten entry points in their order. A module that is missing, not
    // loadable, or lacks an entry point counts as missing: nothing stays loaded and false is returned.
    bool load(platform::ModuleLoader& loader, const std::filesystem::path& file);
    // Frees the module; no entry point is called afterwards.
    void release();
    bool loaded() const { return module_ != nullptr; }
    // Why the last load() failed: the loader's refusal, or, when the loader took the file, the first
    // entry point the module lacks.
    platform::LoadRefusal refusal() const { return refusal_; }
    const std::string& missingEntryPoint() const { return missingEntryPoint_; }

    std::string versionInfo() const;
    // The version text not cut at 255 characters (quendal --tariff, which shows every rule file the
    // rule-file library refused).
    std::string wholeVersionInfo() const;
    std::string areaDesc(std::int16_t area) const;
    std::int16_t areasCount() const;
    std::string timeDesc(std::int16_t tariffTime) const;
    // Hundredths of a second.
    std::int16_t duration(std::int16_t area, std::int16_t tariffTime) const;
    std::int16_t currentTime(std::int16_t tariffDay, std::int16_t hour, std::int16_t minute) const;
    // dayOfWeek: 1 Sunday to 7 Saturday.
    std::int16_t currentDay(std::int16_t day, std::int16_t month, std::int16_t year, std::int16_t dayOfWeek,
                            bool holiday) const;
    std::int16_t pfPerUnit() const;
    std::string currencyDesc() const;

  private:
    std::unique_ptr<platform::Module> module_;
    EntryPoints entries_;
    platform::LoadRefusal refusal_ = platform::LoadRefusal::None;
    std::string missingEntryPoint_;
};

} // namespace quendal::tariff

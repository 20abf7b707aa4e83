// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

// TARIF-RULES.DLL: the ten entry points over the rule files in the folder TARIF/ beside the library file,
// read once, while the library is loaded.

#include "rule_folder.h"
#include "rules_tariff.h"
#include "tariff_entry_points.h"

#include <cstdlib>
#include <dlfcn.h>
#include <exception>
#include <filesystem>
#include <memory>

namespace {

using quendal::rules::RulesTariff;

// Something of the library's own, whose address dladdr finds the library file by.
const char kAnchor = 0;

// The folder TARIF/ beside the library file. The charge counter loads the file through /proc/self/fd/N,
// which names it only as long as that descriptor is open: the name is resolved while the library loads.
std::filesystem::path folderBesideLibrary() {
    Dl_info info{};
    if (::dladdr(&kAnchor, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(info.dli_fname, nullptr),
                                                               &std::free);
    if (resolved == nullptr) {
        return {};
    }
    return std::filesystem::path(resolved.get()).parent_path() / "TARIF";
}

RulesTariff readTariff() {
    try {
        return RulesTariff(quendal::rules::readRuleFolder(folderBesideLibrary()));
    } catch (const std::exception&) {
        return RulesTariff(quendal::rules::RuleFolder{});
    }
}

const RulesTariff& tariff() {
    static const RulesTariff rules = readTariff();
    return rules;
}

__attribute__((constructor)) void readTariffWhileLoading() {
    tariff();
}

} // namespace

extern "C" {

const char* GetVersionInfo() {
    return tariff().versionInfo();
}

const char* GetAreaDesc(std::int16_t area) {
    return tariff().areaName(area);
}

std::int16_t GetAreasCount() {
    return static_cast<std::int16_t>(tariff().areaCount());
}

const char* GetTimeDesc(std::int16_t tariffTime) {
    return tariff().timeName(tariffTime);
}

std::int16_t GetDuration(std::int16_t area, std::int16_t tariffTime) {
    return tariff().unitLength(area, tariffTime);
}

std::int16_t GetCurrentTime(std::int16_t tariffDay, std::int16_t hour, std::int16_t minute) {
    return static_cast<std::int16_t>(tariff().currentTime(tariffDay, hour, minute));
}

std::int16_t GetCurrentDay(std::int16_t day, std::int16_t month, std::int16_t year, std::int16_t dayOfWeek,
                           bool holiday) {
    try {
        return static_cast<std::int16_t>(tariff().currentDay(day, month, year, dayOfWeek, holiday));
    } catch (const std::exception&) {
        return 0;
    }
}

std::int16_t GetPfPerUnit() {
    return tariff().pricePerUnit();
}

const char* GetCurrencyDesc() {
    return tariff().currency();
}

const char* GetDayDesc(std::int16_t tariffDay) {
    return tariff().dayName(tariffDay);
}
}

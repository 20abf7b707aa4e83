// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fake_platform.h"

namespace quendal::testing {
namespace {

// Provides a tariff library without a real module: plain functions answer from the shared
// FakeTariff, and FakeModule hands out their addresses by name. A test changes fakeTariff() and
// the next call sees it, even through a module already loaded. FakeModuleLoader decides whether a
// load succeeds and counts the releases. Returned texts point into the strings of the tariff, so
// they hold only until those are changed or replaced.
const char* text(const std::string& value) {
    return fakeTariff().nullTexts ? nullptr : value.c_str();
}

const char* GetVersionInfo() {
    return text(fakeTariff().version);
}
const char* GetAreaDesc(std::int16_t area) {
    // Static, because the returned pointer must stay valid after the call.
    static const std::string none;
    const auto& areas = fakeTariff().areas;
    return text(area >= 0 && area < static_cast<int>(areas.size()) ? areas[static_cast<std::size_t>(area)]
                                                                   : none);
}
std::int16_t GetAreasCount() {
    return static_cast<std::int16_t>(fakeTariff().areas.size());
}
const char* GetTimeDesc(std::int16_t time) {
    static const std::string none;
    const auto& names = fakeTariff().timeNames;
    // Without a list of names, one name serves for any index, even one out of range.
    if (names.empty()) {
        return text(fakeTariff().timeName);
    }
    return text(time >= 0 && time < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(time)]
                                                                   : none);
}
std::int16_t GetDuration(std::int16_t area, std::int16_t time) {
    if (fakeTariff().duration) {
        return fakeTariff().duration(area, time);
    }
    const auto& durations = fakeTariff().durations;
    // With the default durations, area 1 gives 2150 and area 2, past the end, gives 0.
    return area >= 0 && area < static_cast<int>(durations.size()) ? durations[static_cast<std::size_t>(area)]
                                                                  : 0;
}
std::int16_t GetCurrentTime(std::int16_t day, std::int16_t hour, std::int16_t minute) {
    return fakeTariff().currentTime ? fakeTariff().currentTime(day, hour, minute) : std::int16_t{0};
}
std::int16_t GetCurrentDay(std::int16_t day, std::int16_t month, std::int16_t year, std::int16_t dayOfWeek,
                           bool holiday) {
    // Recorded before answering, so a test can check which dates were asked and in what order.
    fakeTariff().dayQuestions.push_back({day, month, year, dayOfWeek, holiday});
    return holiday ? 1 : 0;
}
std::int16_t GetPfPerUnit() {
    return fakeTariff().pfPerUnit;
}
const char* GetCurrencyDesc() {
    return text(fakeTariff().currency);
}
const char* GetDayDesc(std::int16_t /*day*/) {
    return text(fakeTariff().timeName);
}

// One loaded module; its lifetime stands for the time the library stays loaded. It refers to the
// loader's counter and release callback, but keeps its own copy of the missing names, so changing
// the loader's set later affects only later loads.
class FakeModule final : public platform::Module {
  public:
    FakeModule(const std::set<std::string>& missing, int& released, const std::function<void()>& onRelease)
        : missing_(missing), released_(released), onRelease_(onRelease) {}
    ~FakeModule() override {
        // Counted before the callback runs, so the callback already sees this release in the
        // total.
        ++released_;
        if (onRelease_) {
            onRelease_();
        }
    }
    FakeModule(const FakeModule&) = delete;
    FakeModule& operator=(const FakeModule&) = delete;

    void* symbol(const char* name) override {
        if (missing_.count(name) != 0) {
            return nullptr;
        }
        // The addresses lose their types here; the caller must cast them back to the matching
        // signatures.
        const std::map<std::string, void*> table = {
            {"GetVersionInfo", reinterpret_cast<void*>(&GetVersionInfo)},
            {"GetAreaDesc", reinterpret_cast<void*>(&GetAreaDesc)},
            {"GetAreasCount", reinterpret_cast<void*>(&GetAreasCount)},
            {"GetTimeDesc", reinterpret_cast<void*>(&GetTimeDesc)},
            {"GetDuration", reinterpret_cast<void*>(&GetDuration)},
            {"GetCurrentTime", reinterpret_cast<void*>(&GetCurrentTime)},
            {"GetCurrentDay", reinterpret_cast<void*>(&GetCurrentDay)},
            {"GetPfPerUnit", reinterpret_cast<void*>(&GetPfPerUnit)},
            {"GetCurrencyDesc", reinterpret_cast<void*>(&GetCurrencyDesc)},
            {"GetDayDesc", reinterpret_cast<void*>(&GetDayDesc)},
        };
        const auto it = table.find(name);
        // An unknown name gives null, the same answer as a name listed as missing.
        return it == table.end() ? nullptr : it->second;
    }

  private:
    std::set<std::string> missing_;
    int& released_;
    const std::function<void()>& onRelease_; // the loader's, which outlives its modules
};

} // namespace

FakeTariff& fakeTariff() {
    // A single instance for the whole process, made on first use. Constructing another loader
    // overwrites it, also for modules of an earlier loader.
    static FakeTariff tariff;
    return tariff;
}

platform::ModuleLoad FakeModuleLoader::tryLoad(const std::filesystem::path& file) {
    // Noted before any refusal, so failed attempts appear in the record too.
    loaded.push_back(file);
    if (onLoad) {
        // Runs before the outcome is chosen, so the callback can still change availability, the
        // refusal or the missing names for this load.
        onLoad();
    }
    // Checked first: an unavailable library is reported as missing whatever refusal is set.
    if (!available) {
        return {nullptr, platform::LoadRefusal::Missing};
    }
    if (refusal != platform::LoadRefusal::None) {
        return {nullptr, refusal};
    }
    return {std::make_unique<FakeModule>(missing, released, onRelease), platform::LoadRefusal::None};
}

} // namespace quendal::testing

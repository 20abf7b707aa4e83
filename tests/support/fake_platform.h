// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fakes of the platform services for the unit tests.

#include "platform/module_loader.h"
#include "platform/process.h"
#include "platform/single_instance.h"
#include "support/fake_port_hardware.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quendal::testing {

// The single-instance guard of a first start (claim succeeds) or a later one (claim fails, and the first
// instance answers as scripted).
class FakeSingleInstance final : public platform::SingleInstance {
  public:
    bool claim() override {
        ++claims;
        return first;
    }
    RaiseResult askPrimaryToRaise() override {
        ++raiseRequests;
        return answer;
    }
    void setRaiseHandler(std::function<bool()> handler) override { raiseHandler = std::move(handler); }
    void setStatusHandler(std::function<std::optional<std::string>(StatusFormat)> handler) override {
        statusHandler = std::move(handler);
    }

    bool first = true;
    RaiseResult answer = RaiseResult::Raised;
    std::function<bool()> raiseHandler;
    std::function<std::optional<std::string>(StatusFormat)> statusHandler;
    int claims = 0;
    int raiseRequests = 0;
};

// Thrown where the real process would end at once.
struct ProcessEnded {
    int exitStatus;
};

// The process: work for the event loop waits until the test runs the loop, errors are recorded, and the
// end at once throws ProcessEnded, so that nothing after it runs.
class FakeProcess final : public platform::Process {
  public:
    void runLater(std::function<void()> function) override { later.push_back(std::move(function)); }
    void reportError(std::string_view text) override { errors.emplace_back(text); }
    [[noreturn]] void endAtOnce(int exitStatus) override { throw ProcessEnded{exitStatus}; }

    // Runs the waiting work, and the work that it hands on, as the event loop would.
    void runEventLoop() {
        while (!later.empty()) {
            const std::function<void()> next = std::move(later.front());
            later.erase(later.begin());
            next();
        }
    }

    std::vector<std::function<void()>> later;
    std::vector<std::string> errors;
};

// A tariff library made of plain functions: two areas "Zone 1" and "Zone 2", tariff time "Tarif A",
// unit lengths 9000 and 2150, 12 Pf per unit, currency "DM". The table of texts can be changed per test.
struct FakeTariff {
    std::string version = "Testtarif 1.0";
    std::vector<std::string> areas = {"Zone 1", "Zone 2"};
    std::string timeName = "Tarif A";
    std::vector<std::int16_t> durations = {9000, 2150};
    std::int16_t pfPerUnit = 12;
    std::string currency = "DM";
    bool nullTexts = false; // every text entry point returns a null pointer

    // Rules for tests whose tariff time changes: the tariff time of a tariff day, hour and minute (else
    // 0), the unit length of an area at a tariff time (else `durations` by area), the names of the tariff
    // times by index (else `timeName` for every one).
    std::function<std::int16_t(std::int16_t day, std::int16_t hour, std::int16_t minute)> currentTime;
    std::function<std::int16_t(std::int16_t area, std::int16_t tariffTime)> duration;
    std::vector<std::string> timeNames;

    // Every question for a tariff day, in order; the answer is 1 for a holiday, else 0.
    struct DayQuestion {
        std::int16_t day, month, year, dayOfWeek;
        bool holiday;
        friend bool operator==(const DayQuestion&, const DayQuestion&) = default;
    };
    std::vector<DayQuestion> dayQuestions;
};

// The one fake tariff the fake entry points read; reset by each FakeModuleLoader.
FakeTariff& fakeTariff();

// Loads the fake tariff for any path unless it is told the library is not available, or refuses it for
// the reason in `refusal`; names in `missing` are not exported.
class FakeModuleLoader final : public platform::ModuleLoader {
  public:
    explicit FakeModuleLoader(FakeTariff tariff = {}) { fakeTariff() = std::move(tariff); }
    platform::ModuleLoad tryLoad(const std::filesystem::path& file) override;

    bool available = true; // false refuses the file as missing
    platform::LoadRefusal refusal = platform::LoadRefusal::None;
    std::set<std::string> missing;
    std::vector<std::filesystem::path> loaded;
    int released = 0;
    std::function<void()> onLoad;
    std::function<void()> onRelease; // runs as a loaded module is released; the loader outlives its modules
};

} // namespace quendal::testing

#pragma once

// Fakes of the platform services for the unit tests.

#include "platform/module_loader.h"
#include "platform/single_instance.h"
#include "support/fake_port_hardware.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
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

    bool first = true;
    RaiseResult answer = RaiseResult::Raised;
    std::function<bool()> raiseHandler;
    int claims = 0;
    int raiseRequests = 0;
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
};

// The one fake tariff the fake entry points read; reset by each FakeModuleLoader.
FakeTariff& fakeTariff();

// Loads the fake tariff for any path unless it is told the library is not available; names in `missing`
// are not exported.
class FakeModuleLoader final : public platform::ModuleLoader {
  public:
    explicit FakeModuleLoader(FakeTariff tariff = {}) { fakeTariff() = std::move(tariff); }
    std::unique_ptr<platform::Module> load(const std::filesystem::path& file) override;

    bool available = true;
    std::set<std::string> missing;
    std::vector<std::filesystem::path> loaded;
    int released = 0;
    std::function<void()> onLoad;
};

} // namespace quendal::testing

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "rules_tariff.h"

#include "rule_parser.h"
#include "rule_text.h"
#include "unit_price.h"

#include <cstddef>

namespace quendal::rules {
namespace {

// Builds one tariff from the rule files of a folder and answers lookups on it. The constructor
// hands the files in order to addFile, which either takes a file in, replacing areas, price,
// currency and tables together, or notes why it is left out. Unit lengths and the version text
// follow once the last file is settled. From then on the lookups only read, checking their indexes
// first, and the text pointers they return point into the object's own strings.
std::vector<Charge> chargesOf(std::span<const RuleSet> areas) {
    std::vector<Charge> charges;
    for (const RuleSet& area : areas) {
        for (const Rule& rule : area.rules) {
            charges.push_back(rule.charge);
        }
    }
    return charges;
}

// The first rule of the file, in the order of its lines, whose charge cannot be cut into units of price 1.
const Rule* firstRuleWithProblem(const RuleSet& set) {
    const Rule* first = nullptr;
    for (const Rule& rule : set.rules) {
        // The lines are compared because rules[0], the default charge, may stand below other rules
        // in the file. The result is null when every charge can be cut at price 1.
        if (unitProblemAtPriceOne(rule.charge) != UnitProblem::None &&
            (first == nullptr || rule.line < first->line)) {
            first = &rule;
        }
    }
    return first;
}

std::string problemText(const Charge& charge) {
    const std::string text = hundredthsText(charge.price) + " je " + hundredthsText(charge.duration) + " s";
    // Unit lengths are handed out as 16-bit hundredths of a second, and 32767 of them are 327,67
    // s.
    if (unitProblemAtPriceOne(charge) == UnitProblem::TooLong) {
        return text + ": eine Einheit dauerte länger als 327,67 s";
    }
    return text + ": kein Preis je Einheit ergibt eine auf die Hundertstelsekunde genaue Einheit";
}

std::string areasText(std::size_t count) {
    if (count == 0) {
        return "keine Tarifbereiche";
    }
    return std::to_string(count) + (count == 1 ? " Tarifbereich" : " Tarifbereiche");
}

std::string folderText(const RuleFolder& folder) {
    const std::string path = printable(folder.path.string());
    switch (folder.state) {
    case RuleFolder::State::Missing:
        return " (den Ordner " + path + " gibt es nicht)";
    case RuleFolder::State::NotAFolder:
        return " (" + path + " ist kein Ordner)";
    case RuleFolder::State::Unreadable:
        return " (der Ordner " + path + " kann nicht gelesen werden)";
    case RuleFolder::State::Read:
        // With files present but no area, the text stays empty, since addFile has noted a reason
        // for each of them.
        return folder.files.empty() ? " (keine .rst-Datei in " + path + ")" : std::string();
    }
    return {};
}

} // namespace

RulesTariff::RulesTariff(const RuleFolder& folder) {
    for (const RuleFileText& file : folder.files) {
        addFile(file);
    }
    if (areas_.empty()) {
        // An empty list of areas still gives one tariff time and one tariff day, so index 0 has a
        // name in both tables.
        tables_ = buildTariffTables({}).value_or(TariffTables{});
    }
    // Has to wait for the last file, because each file taken in can change pricePerUnit_. The
    // lengths keep the order of area.rules, so a rule index from the tables fits them.
    for (const RuleSet& area : areas_) {
        std::vector<std::int16_t> lengths;
        for (const Rule& rule : area.rules) {
            lengths.push_back(static_cast<std::int16_t>(rules::unitLength(rule.charge, pricePerUnit_)));
        }
        unitLengths_.push_back(std::move(lengths));
    }
    describe(folder);
}

void RulesTariff::addFile(const RuleFileText& file) {
    if (!file.read) {
        leftOut_.push_back({file.fileName, 0, file.problem});
        return;
    }
    ParsedRuleSet parsed = parseRuleSet(file.text);
    if (!parsed.rules) {
        leftOut_.push_back({file.fileName, parsed.refusal.line, parsed.refusal.reason});
        return;
    }
    RuleSet& set = *parsed.rules;
    // The first file taken in sets the currency for the rest. currencyLine is 0 when the file
    // relies on the default, and then no line is named.
    if (!areas_.empty() && set.currency != currency_) {
        leftOut_.push_back({file.fileName, set.currencyLine,
                            "die Währung " + quotedText(set.currency) + " ist nicht " +
                                quotedText(currency_) + " wie davor"});
        return;
    }
    // The file is tried alone first, so that a charge at fault in itself is reported with its own
    // line and not as a clash with earlier areas.
    if (!chooseUnitPrice(chargesOf({&set, 1}))) {
        const Rule& rule = *firstRuleWithProblem(set);
        leftOut_.push_back({file.fileName, rule.line, problemText(rule.charge)});
        return;
    }
    // Works on a copy: areas_ must stay as it is if the price or the tables fail further down.
    std::vector<RuleSet> areas = areas_;
    areas.push_back(set);
    const std::optional<std::int64_t> price = chooseUnitPrice(chargesOf(areas));
    if (!price) {
        const Rule* rule = firstRuleWithProblem(set);
        leftOut_.push_back({file.fileName, rule == nullptr ? 0 : rule->line,
                            "kein gemeinsamer Preis je Einheit mit den Tarifbereichen davor"});
        return;
    }
    // Built anew for all areas, since a tariff time combines one rule from each of them.
    std::optional<TariffTables> tables = buildTariffTables(areas);
    if (!tables) {
        leftOut_.push_back(
            {file.fileName, 0, "mit den Tarifbereichen davor zu viele Tarifzeiten oder -tage"});
        return;
    }
    // Nothing below can refuse the file any more, so the four members change together and keep
    // describing the same areas.
    areas_ = std::move(areas);
    pricePerUnit_ = *price;
    currency_ = set.currency;
    tables_ = std::move(*tables);
}

void RulesTariff::describe(const RuleFolder& folder) {
    version_ = "Tarifregeln aus TARIF/: " + areasText(areas_.size());
    if (areas_.empty()) {
        version_ += folderText(folder);
    }
    for (const LeftOut& file : leftOut_) {
        version_ += "; abgelehnt: " + printable(file.fileName);
        if (file.line > 0) {
            version_ += ", Zeile " + std::to_string(file.line);
        }
        version_ += ": " + file.reason;
    }
}

const char* RulesTariff::areaName(int area) const {
    if (area < 0 || area >= areaCount()) {
        return "";
    }
    return areas_[static_cast<std::size_t>(area)].name.c_str();
}

const char* RulesTariff::timeName(int tariffTime) const {
    if (tariffTime < 0 || static_cast<std::size_t>(tariffTime) >= tables_.times.size()) {
        return "";
    }
    return tables_.times[static_cast<std::size_t>(tariffTime)].name.c_str();
}

const char* RulesTariff::dayName(int tariffDay) const {
    if (tariffDay < 0 || static_cast<std::size_t>(tariffDay) >= tables_.days.size()) {
        return "";
    }
    return tables_.days[static_cast<std::size_t>(tariffDay)].name.c_str();
}

std::int16_t RulesTariff::unitLength(int area, int tariffTime) const {
    if (area < 0 || area >= areaCount() || tariffTime < 0 ||
        static_cast<std::size_t>(tariffTime) >= tables_.times.size()) {
        return 0;
    }
    const int rule =
        tables_.times[static_cast<std::size_t>(tariffTime)].rules[static_cast<std::size_t>(area)];
    // The tables give the area's rule in force at this tariff time, and that index picks the
    // length worked out in the constructor.
    return unitLengths_[static_cast<std::size_t>(area)][static_cast<std::size_t>(rule)];
}

int RulesTariff::currentDay(int day, int month, int year, int dayOfWeek, bool holiday) const {
    // areas_ must be the list that tables_ was built from, because the lookup key has one bit per
    // rule in that order.
    return tariffDayOf(tables_, areas_, dayFacts(day, month, year, dayOfWeek, holiday));
}

int RulesTariff::currentTime(int tariffDay, int hour, int minute) const {
    // The remainder keeps the sign of a negative value, hence the correction: 0:-1 gives -1 and
    // then 1439, while 24:00 gives 0.
    int minuteOfDay = (hour * 60 + minute) % kMinutesPerDay;
    if (minuteOfDay < 0) {
        minuteOfDay += kMinutesPerDay;
    }
    return tariffTimeAt(tables_, tariffDay, minuteOfDay);
}

} // namespace quendal::rules

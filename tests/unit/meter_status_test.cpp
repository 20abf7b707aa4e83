// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The status a panel or a script gets from quendal --status: its line and its JSON object, made from the
// meter state, the moment and the tariff library's texts.

#include "core/meter_status.h"

#include <gtest/gtest.h>

namespace quendal::core {
namespace {

const Moment kNow = Moment{std::chrono::days(3)} + encodeTime(14, 3, 0);

Duration seconds(double count) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(count));
}

Moment secondsBefore(double count) {
    return kNow - seconds(count);
}

MeterState offlineMeter() {
    MeterState m;
    m.currencyDesc = "DM";
    m.totalAmount = 1260;
    m.currentAmount = 138; // the last call's, not shown offline
    m.sinceText = "01.12.26";
    m.targetText = " Mailbox";
    return m;
}

// A call charged for 12 minutes 34 seconds, its next unit 44.2 s away.
MeterState chargingMeter() {
    MeterState m = offlineMeter();
    m.online = true;
    m.startTime = secondsBefore(754);
    m.nextUnitTime = kNow + seconds(44.2);
    m.currentAmount = 144;
    return m;
}

const TariffFacts kNahzone{"Nahzone", "Vormittag", 9000};
const platform::RegionalSettings kGerman = platform::RegionalSettings::german();

MeterState heldMeter() {
    MeterState m = chargingMeter();
    m.unitClockHeld = true;
    return m;
}

TEST(MeterStatus, LineOfEachState) {
    MeterState selecting = offlineMeter();
    selecting.online = true;
    selecting.selectionPending = true;
    selecting.startTime = secondsBefore(2);
    selecting.selectionDeadline = kNow + seconds(2.5);
    MeterState passedDeadline = selecting;
    passedDeadline.selectionDeadline = secondsBefore(0.1);
    MeterState unitDue = chargingMeter(); // the unit's moment has come, the next tick charges it
    unitDue.nextUnitTime = secondsBefore(0.05);
    MeterState longCall = chargingMeter();
    longCall.startTime = secondsBefore(25 * 3600 + 61);
    longCall.currentAmount = 123456;
    MeterState noCurrency = offlineMeter();
    noCurrency.currencyDesc.clear();
    noCurrency.sinceText.clear();

    struct Case {
        const char* name;
        MeterState meter;
        TariffFacts tariff;
        std::string line;
    };
    const Case cases[] = {
        {"offline", offlineMeter(), kNahzone, "Offline  Gesamt DM  12,60 seit 01.12.26"},
        {"selection", selecting, kNahzone, "Auswahl  noch 3 Sek."},
        {"selection at its deadline", passedDeadline, kNahzone, "Auswahl  noch 1 Sek."},
        {"charging", chargingMeter(), kNahzone,
         "Online 00:12:34  DM   1,44  nächste Einheit in 00:45  Nahzone"},
        {"unit due", unitDue, kNahzone, "Online 00:12:34  DM   1,44  nächste Einheit in 00:00  Nahzone"},
        {"unit clock held", heldMeter(), {"Nahzone", "Vormittag", 0}, "Online 00:12:34  DM   1,44  Nahzone"},
        {"no area names",
         chargingMeter(),
         {"", "", 9000},
         "Online 00:12:34  DM   1,44  nächste Einheit in 00:45"},
        {"over a day", longCall, kNahzone, "Online 25:01:01  DM 1234,56  nächste Einheit in 00:45  Nahzone"},
        {"area name with a line break",
         chargingMeter(),
         {"Nah\nzone", "", 9000},
         "Online 00:12:34  DM   1,44  nächste Einheit in 00:45  Nah zone"},
        {"no currency, no date", noCurrency, kNahzone, "Offline  Gesamt 12,60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(statusLine(meterStatus(c.meter, kNow, c.tariff, kGerman)), c.line);
    }
}

TEST(MeterStatus, JsonOfEachState) {
    EXPECT_EQ(
        statusJson(meterStatus(offlineMeter(), kNow, kNahzone, kGerman)),
        R"({"state":"offline","online_seconds":0,"amount":0,"amount_text":"0,00","currency":"DM",)"
        R"("next_unit_seconds":null,"unit_seconds":90,"selection_seconds":null,"tariff_area":"Nahzone",)"
        R"("tariff_time":"Vormittag","destination":"","total":1260,"total_text":"12,60","since":"2026-12-01","since_text":"01.12.26"})");

    MeterState selecting = offlineMeter();
    selecting.online = true;
    selecting.selectionPending = true;
    selecting.startTime = secondsBefore(31);
    selecting.selectionDeadline = kNow + seconds(4.2);
    EXPECT_EQ(
        statusJson(meterStatus(selecting, kNow, {"Zone 2", "Tarif A", 2150}, kGerman)),
        R"({"state":"selection","online_seconds":31,"amount":0,"amount_text":"0,00","currency":"DM",)"
        R"("next_unit_seconds":null,"unit_seconds":21.5,"selection_seconds":5,"tariff_area":"Zone 2",)"
        R"("tariff_time":"Tarif A","destination":"","total":1260,"total_text":"12,60","since":"2026-12-01","since_text":"01.12.26"})");

    EXPECT_EQ(
        statusJson(meterStatus(chargingMeter(), kNow, {"Nahzone", "Vormittag", 5}, kGerman)),
        R"({"state":"online","online_seconds":754,"amount":144,"amount_text":"1,44","currency":"DM",)"
        R"("next_unit_seconds":45,"unit_seconds":0.05,"selection_seconds":null,"tariff_area":"Nahzone",)"
        R"("tariff_time":"Vormittag","destination":"Mailbox","total":1260,"total_text":"12,60",)"
        R"("since":"2026-12-01","since_text":"01.12.26"})");
}

// A tariff library's names and the settings file's date reach a terminal through the line: every control
// character in them (C0, DEL, C1) becomes one blank, so none can move the cursor, change colours or end
// the line; a text that is not UTF-8 is taken as Windows-1252, as in the JSON.
TEST(MeterStatus, LineReplacesEveryControlCharacterOfItsTexts) {
    struct Case {
        const char* name;
        std::string_view text; // the area name, the currency and the date since
        std::string shown;
    };
    const Case cases[] = {
        {"escape sequence", "\x1B[2J\x1B]0;Titel\x07Nah", " [2J ]0;Titel Nah"},
        {"tab, carriage return, line feed", "Fern\tzone\r\n", "Fern zone  "},
        {"other C0 controls", std::string_view("\x01\x08\x1A\x1F\0x", 6), "     x"},
        {"delete", "Nah\x7Fzone", "Nah zone"},
        {"C1 controls (CSI, NEL, APC)",
         "\xC2\x9B"
         "31m\xC2\x85\xC2\x9F"
         "x",
         " 31m  x"},
        {"not UTF-8: Windows-1252",
         "\x9B"
         "31m M\xFCller",
         "\u203A31m Müller"},
        {"printable characters stay", "Zone \"B\" \\ ä € \xC2\xA0", "Zone \"B\" \\ ä € \xC2\xA0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeterState offline = offlineMeter();
        offline.currencyDesc = std::string(c.text);
        offline.sinceText = std::string(c.text);
        EXPECT_EQ(statusLine(meterStatus(offline, kNow, {}, kGerman)),
                  "Offline  Gesamt " + c.shown + "  12,60 seit " + c.shown);
        const TariffFacts named{c.text, c.text, 9000};
        EXPECT_EQ(statusLine(meterStatus(chargingMeter(), kNow, named, kGerman)),
                  "Online 00:12:34  DM   1,44  nächste Einheit in 00:45  " + c.shown);
    }
}

TEST(MeterStatus, JsonEscapesEveryTextAndGivesNoUnitLengthAsNull) {
    MeterState m = heldMeter();
    m.targetText = R"( Büro "Nord" \ Süd)";
    m.currencyDesc = "\x80uro"; // not UTF-8: taken as Windows-1252, as every text from outside
    const MeterStatus status = meterStatus(m, kNow, {"Fern\tzone\r\n", "Nacht\x01", -1}, kGerman);
    const std::string json = statusJson(status);
    EXPECT_NE(json.find(R"("destination":"Büro \"Nord\" \\ Süd")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("currency":"€uro")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("tariff_area":"Fern\tzone\r\n")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("tariff_time":"Nacht\u0001")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("next_unit_seconds":null,"unit_seconds":null)"), std::string::npos) << json;
    EXPECT_EQ(json.find('\n'), std::string::npos);
}

// "Since" is the text the settings keep: "dd.mm.yy" from the first start, the regional short date from a
// reset of the totals, or what a hand wrote. The line shows it as it stands.
TEST(MeterStatus, JsonGivesTheSinceDateInIsoFormBesideItsText) {
    platform::RegionalSettings unitedStates = kGerman;
    unitedStates.dateOrder = platform::RegionalSettings::DateOrder::MonthDayYear;
    unitedStates.dateSeparator = '/';
    struct Case {
        const char* sinceText;
        const platform::RegionalSettings& regional;
        const char* json; // the end of the object
        const char* line;
    };
    const Case cases[] = {
        {"21.12.26", kGerman, R"("since":"2026-12-21","since_text":"21.12.26"})",
         "Offline  Gesamt DM  12,60 seit 21.12.26"},
        {"21.12.96", unitedStates, R"("since":"1996-12-21","since_text":"21.12.96"})",
         "Offline  Gesamt DM  12,60 seit 21.12.96"},
        {"12/21/26", unitedStates, R"("since":"2026-12-21","since_text":"12/21/26"})",
         "Offline  Gesamt DM  12,60 seit 12/21/26"},
        {"12/21/26", kGerman, R"("since":null,"since_text":"12/21/26"})",
         "Offline  Gesamt DM  12,60 seit 12/21/26"},
        {"Weihnachten", kGerman, R"("since":null,"since_text":"Weihnachten"})",
         "Offline  Gesamt DM  12,60 seit Weihnachten"},
        {"", kGerman, R"("since":null,"since_text":""})", "Offline  Gesamt DM  12,60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceText);
        MeterState m = offlineMeter();
        m.sinceText = c.sinceText;
        const MeterStatus status = meterStatus(m, kNow, kNahzone, c.regional);
        const std::string json = statusJson(status);
        EXPECT_TRUE(json.ends_with(c.json)) << json;
        EXPECT_EQ(statusLine(status), c.line);
    }
}

} // namespace
} // namespace quendal::core

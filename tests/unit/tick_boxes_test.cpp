// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The boxes that the tick's steps decide to show open after the tick has returned, with the meter's state
// settled, and ticks keep coming while a box is open (its event loop delivers them): no tick runs inside
// another, and what the last tick showed stays shown.

#include "core/charge_meter.h"
#include "core/line_sensing.h"
#include "support/charging_fixture.h"

namespace quendal::testing {
namespace {

class TickBoxes : public ChargingTest {
  public:
    // For the arrangements of the table.
    using ChargingTest::at;
    using ChargingTest::beginCall;
    using ChargingTest::endSelection;
    using ChargingTest::running;
    using ChargingTest::tickAt;
    using ProgramTest::clock;
    using ProgramTest::home;
    using ProgramTest::ports;

    TickBoxes() {
        // The tariff time is the minute, the unit 60 s unless the library gives none.
        FakeTariff& tariff = fakeTariff();
        tariff.currentTime = [](std::int16_t, std::int16_t, std::int16_t minute) {
            return minute;
        };
        for (int minute = 0; minute < 60; ++minute) {
            tariff.timeNames.push_back("Minute " + std::to_string(minute));
        }
        tariff.duration = [this](std::int16_t, std::int16_t) {
            return static_cast<std::int16_t>(noUnitLength ? 0 : 6000);
        };
    }

    // From now on every box lets a minute pass and fires a tick while it is open, and notes what the cost
    // window showed when it opened.
    void tickWhileBoxesAreOpen() {
        dialogs.whileShown = [this] {
            shownAtTheBox.push_back(cost().Onlinetimelabel.text() + " " + cost().Tariflabel.text());
            clock.advanceSeconds(60);
            tick();
        };
    }

    bool noUnitLength = false;
    std::vector<std::string> shownAtTheBox;
};

struct Case {
    const char* name;
    void (*arrange)(TickBoxes&); // a call is charged; the next tick, at `tickAt`, decides on the box
    LocalDateTime (*tickAt)();   // the moment of that tick
    const char* text;            // the box's text
    const char* atTheBox;        // the online time and tariff time that tick left
    const char* after;           // those of the tick that came while the box was open
};

TEST_F(TickBoxes, ABoxOfTheTickOpensAfterItAndTheTickWhileItIsOpenHasTheLastWord) {
    const Case cases[] = {
        {"a bad holiday line at the date change",
         [](TickBoxes& t) {
             writeFile(t.home / "FEIERTAG.LST", "24.12      Heiligabend\r\nWeihnachten\r\n");
             t.running();
             t.tickAt(TickBoxes::at(23, 59, 0)); // the first tick reports the line once
             t.beginCall();
             t.endSelection();
             t.tickAt(TickBoxes::at(23, 59, 59, 800));
         },
         [] { return LocalDateTime(encodeDate(1996, 12, 20) + encodeTime(0, 0, 0, 200)); },
         "'Weihnachte' ist kein gültiges Datum", "1:00 Minute 0", "2:00 Minute 1"},
        {"no unit length at the unit's moment",
         [](TickBoxes& t) {
             t.running();
             t.tickAt(TickBoxes::at(10, 0, 0));
             t.beginCall();
             t.endSelection();
             t.noUnitLength = true;
         },
         [] { return TickBoxes::at(10, 1, 0, 200); }, "", "1:00 Minute 1", "2:00 Minute 2"},
        {"a port held exclusively at the first sample after the choice",
         [](TickBoxes& t) {
             t.running();
             t.ports.exclusive = {true, false, false, false};
             t.clock.set(TickBoxes::at(14, 3, 0));
             t.beginCall();
             t.endSelection();
         },
         [] { return TickBoxes::at(14, 3, 0, 200); }, core::kPortHeldExclusivelyText, "0:00 Minute 3",
         "1:00 Minute 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        const std::size_t boxesBefore = dialogs.shown().size();
        tickWhileBoxesAreOpen();

        tickAt(c.tickAt());

        ASSERT_EQ(dialogs.shown().size(), boxesBefore + 1);
        const std::string text = *c.text != '\0' ? c.text : core::missingUnitLengthText("Zone 1", "Minute 1");
        EXPECT_EQ(dialogs.shown().back().text, text);
        EXPECT_EQ(shownAtTheBox, (std::vector<std::string>{c.atTheBox}));
        EXPECT_EQ(cost().Onlinetimelabel.text() + " " + cost().Tariflabel.text(), c.after);
        EXPECT_TRUE(meter().online);

        resetProgram();
        dialogs = ScriptedDialogs{};
        shownAtTheBox.clear();
        noUnitLength = false;
        ports = FakePorts{};
        std::filesystem::remove(home / "FEIERTAG.LST");
        writeFile(home / "FEIERTAG.LST", "");
    }
}

} // namespace
} // namespace quendal::testing

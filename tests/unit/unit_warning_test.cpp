// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The warning before the next unit ("Options", "WarnBeforeUnit") in the running program with the sample
// tariff, on the fake clock: a thursday afternoon in December 1996, with units of 90 s (City), 30 s
// (Regio 50), 14 s (Regio 200) and 13.5 s (Fern).

#include "core/unit_warning.h"
#include "support/sample_tariff_fixture.h"

#include <algorithm>
#include <optional>

namespace quendal::testing {
namespace {

class UnitWarningTest : public SampleTariffTest {
  protected:
    // The settings file with the key (none for nullopt) and the tariff area of the next call.
    void configure(std::optional<std::string> warnBeforeUnit, std::int16_t area) {
        std::string ini = "[Options]\r\n";
        if (warnBeforeUnit) {
            ini += "WarnBeforeUnit=" + *warnBeforeUnit + "\r\n";
        }
        writeFile(iniPath(), ini + "[Values]\r\nSelArea=" + std::to_string(area) + "\r\n");
    }

    // A call from `start`, ticked every tenth of a second for `length` seconds; the seconds after the start
    // at which a warning came.
    std::vector<double> warningMoments(LocalDateTime start, int length) {
        clock.set(start);
        running();
        tick();
        beginCall();
        endSelection();
        std::vector<double> moments;
        for (int tenth = 1; tenth <= 10 * length; ++tenth) {
            const std::size_t before = notifier.shown.size();
            tickAt(start + seconds(tenth / 10.0));
            if (notifier.shown.size() > before) {
                moments.push_back(tenth / 10.0);
            }
        }
        return moments;
    }
};

// The afternoon of 19 December 1996, a Thursday, and the night before (City: 240 s).
LocalDateTime afternoon() {
    return encodeDate(1996, 12, 19) + encodeTime(14, 3, 0);
}
LocalDateTime night() {
    return encodeDate(1996, 12, 19) + encodeTime(3, 0, 0);
}

TEST_F(UnitWarningTest, ComesOnceForEachUnitLongerThanTwiceTheLeadWhenTheRemainingTimeReadsTheLead) {
    struct Case {
        const char* name;
        std::optional<std::string> key;
        std::int16_t area;
        int length; // seconds ticked
        LocalDateTime start;
        std::vector<double> moments;
    };
    const Case cases[] = {
        {"30 s units, 5 s", "5", kRegio50, 60, afternoon(), {25.1, 55.1}},
        {"13.5 s units, 6 s", "6", kFern, 27, afternoon(), {7.6, 21.1}},
        {"14 s units: twice 7 s", "7", kRegio200, 28, afternoon(), {}},
        {"13.5 s units: less than twice 7 s", "7", kFern, 27, afternoon(), {}},
        {"240 s units, 61 s bounded to 60 s", "61", kCity, 240, night(), {180.1}},
        {"0 is off", "0", kRegio50, 60, afternoon(), {}},
        {"below the bounds: off", "-5", kRegio50, 60, afternoon(), {}},
        {"no number: off", "bald", kRegio50, 60, afternoon(), {}},
        {"no key: off", std::nullopt, kRegio50, 60, afternoon(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.key, c.area);
        notifier.shown.clear();
        const std::vector<double> moments = warningMoments(c.start, c.length);
        ASSERT_EQ(moments.size(), c.moments.size());
        for (std::size_t i = 0; i < moments.size(); ++i) {
            EXPECT_NEAR(moments[i], c.moments[i], 1e-9);
            EXPECT_EQ(notifier.shown[i].tag, core::kUnitWarningTag) << "each replaces the one before";
        }
        if (!c.moments.empty()) {
            const int lead = std::min(std::stoi(*c.key), 60);
            EXPECT_EQ(notifier.shown[0].notification.summary,
                      "Nächste Einheit in " + std::to_string(lead) + " Sekunden");
        }
        resetProgram();
    }
}

TEST_F(UnitWarningTest, NamesTheAreaAndTheAmountAndColoursTheRemainingTimeUntilTheUnitBegins) {
    configure("5", kRegio50);
    clock.set(afternoon());
    running();
    tick();
    beginCall();
    endSelection();
    const auto at = [](double s) {
        return afternoon() + seconds(s);
    };

    tickAt(at(25.0));
    EXPECT_EQ(cost().RestZeitLabel.text(), "6 s");
    EXPECT_TRUE(notifier.shown.empty());
    EXPECT_FALSE(cost().RestZeitLabel.warning());

    tickAt(at(25.001));
    EXPECT_EQ(cost().RestZeitLabel.text(), "5 s");
    ASSERT_EQ(notifier.shown.size(), 1u);
    EXPECT_EQ(notifier.shown[0].notification,
              (platform::Notification{"Nächste Einheit in 5 Sekunden", "Regio 50, bisher DM 0,12", 4999}));
    EXPECT_TRUE(cost().RestZeitLabel.warning());
    EXPECT_FALSE(cost().Einkostenlabel.warning());

    tickAt(at(29.9));
    EXPECT_TRUE(cost().RestZeitLabel.warning()) << "until the unit begins";
    tickAt(at(30.0));
    EXPECT_EQ(meter().currentAmount, 24);
    EXPECT_FALSE(cost().RestZeitLabel.warning());

    tickAt(at(59.5));
    ASSERT_EQ(notifier.shown.size(), 2u);
    EXPECT_EQ(notifier.shown[1].notification.summary, "Nächste Einheit in 1 Sekunde");
    EXPECT_EQ(notifier.shown[1].notification.body, "Regio 50, bisher DM 0,24");
}

TEST_F(UnitWarningTest, NothingAfterTheCallEnded) {
    configure("5", kRegio50);
    clock.set(afternoon());
    running();
    tick();
    beginCall();
    endSelection();
    tickAt(afternoon() + seconds(26));
    ASSERT_EQ(notifier.shown.size(), 1u);

    stopCall();
    EXPECT_FALSE(cost().RestZeitLabel.warning());
    for (int second = 27; second <= 120; ++second) {
        tickAt(afternoon() + seconds(second));
    }
    EXPECT_EQ(notifier.shown.size(), 1u);

    // A call that ends before its warning gets none, and the next call warns again.
    beginCall();
    endSelection();
    const LocalDateTime start = clock.now();
    tickAt(start + seconds(20));
    stopCall();
    tickAt(start + seconds(26));
    EXPECT_EQ(notifier.shown.size(), 1u);
    beginCall();
    endSelection();
    tickAt(clock.now() + seconds(26));
    EXPECT_EQ(notifier.shown.size(), 2u);
}

} // namespace
} // namespace quendal::testing

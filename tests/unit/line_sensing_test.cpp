// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/line_sensing.h"
#include "port/port_detection.h"
#include "support/tracker_world.h"

#include <gtest/gtest.h>

namespace quendal::testing {
namespace {

using Picture = ui::Lamp::Picture;

// The lamps lit, in the order of CostWindow::lamps: DCD, RI, DSR, CTS, RxD, TxD, RTS, DTR.
using Lit = std::array<bool, ui::CostWindow::kLampCount>;

Lit litLamps(const ui::CostWindow& cost) {
    Lit lit{};
    for (std::size_t i = 0; i < lit.size(); ++i) {
        lit[i] = cost.lamps[i].lamp.picture() == Picture::Lit;
    }
    return lit;
}

struct SensingWorld : TrackerWorld {
    SensingWorld() {
        choosePort(2);
        for (const ui::CostWindow::LampRow& row : cost.lamps) {
            row.lamp.assignPicture(cost.LEDoff);
        }
    }
};

TEST(LineSensing, RegistersGiveTheLampsTheCarrierAndTheReadyLines) {
    struct Case {
        std::uint8_t msr, mcr, lsr;
        Lit lit;
        bool carrier;
        bool linesReady;
    };
    //                                      DCD    RI     DSR    CTS    RxD    TxD    RTS    DTR
    const Case cases[] = {
        {0xB0, 0x03, 0x60, Lit{true, false, true, true, false, false, true, true}, true, true},
        {0x30, 0x03, 0x00, Lit{false, false, true, true, false, false, true, true}, false, false},
        {0xF0, 0x00, 0x00, Lit{true, true, true, true, false, false, false, false}, true, false},
        {0x90, 0x03, 0x00, Lit{true, false, false, true, false, false, true, true}, true, false},
        {0xB0, 0x01, 0x00, Lit{true, false, true, true, false, false, false, true}, true, false},
        // With the carrier a waiting byte lights RxD and a busy transmitter TxD.
        {0x80, 0x02, 0x01, Lit{true, false, false, false, true, true, true, false}, true, false},
        {0x80, 0x00, 0x41, Lit{true, false, false, false, true, false, false, false}, true, false},
        // Without the carrier both stay dark whatever the line status says.
        {0x00, 0x03, 0x01, Lit{false, false, false, false, false, false, true, true}, false, false},
        {0x40, 0x00, 0x20, Lit{false, true, false, false, false, false, false, false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << std::hex << "MSR " << int(c.msr) << " MCR " << int(c.mcr) << " LSR " << int(c.lsr));
        SensingWorld w;
        w.setLines(c.msr, c.mcr, c.lsr);
        w.lines.sampleLines();
        EXPECT_EQ(litLamps(w.cost), c.lit);
        EXPECT_EQ(w.meter.carrier, c.carrier);
        EXPECT_EQ(w.meter.linesReady, c.linesReady);
        EXPECT_EQ(w.meter.lastMsr, c.msr);
        EXPECT_EQ(w.meter.lastMcr, c.mcr);
        EXPECT_EQ(w.meter.lastLsr, c.lsr);
    }
}

TEST(LineSensing, AChangedRegisterIsReadTwiceAndKeepsTheSecondByte) {
    SensingWorld w;
    int msrReads = 0;
    w.ports.onRead = [&](std::uint16_t address) -> std::uint8_t {
        if (address == 0x2F8 + 6) {
            return ++msrReads == 1 ? 0xB0 : 0x30; // the carrier was a glitch
        }
        return 0;
    };
    w.lines.sampleLines();
    EXPECT_EQ(w.ports.reads, (std::vector<std::uint16_t>{0x2FE, 0x2FE, 0x2FC, 0x2FD}));
    EXPECT_EQ(w.meter.lastMsr, 0x30);
    EXPECT_FALSE(w.meter.carrier);
    EXPECT_EQ(w.cost.CD.picture(), Picture::Dark);
    EXPECT_EQ(w.cost.DSR.picture(), Picture::Lit);
}

TEST(LineSensing, LampsOfAnUnchangedRegisterAreLeftAlone) {
    SensingWorld w;
    // Registers that read as stored (0 at the start): one read each, and no lamp is set, not even the one
    // lit here by hand.
    w.cost.CD.assignPicture(w.cost.LEDon);
    w.cost.DTR.assignPicture(w.cost.LEDon);
    w.lines.sampleLines();
    EXPECT_EQ(w.ports.reads.size(), 3u);
    EXPECT_EQ(w.cost.CD.picture(), Picture::Lit);
    EXPECT_EQ(w.cost.DTR.picture(), Picture::Lit);
    EXPECT_FALSE(w.meter.carrier);

    // RxD and TxD follow a change of the carrier only at the next change of the line status.
    w.setLines(0x80, 0x00, 0x01);
    w.lines.sampleLines();
    EXPECT_EQ(w.cost.RD.picture(), Picture::Lit);
    w.setLines(0x00, 0x00, 0x01);
    w.lines.sampleLines();
    EXPECT_EQ(w.cost.CD.picture(), Picture::Dark);
    EXPECT_EQ(w.cost.RD.picture(), Picture::Lit);
    w.setLines(0x00, 0x00, 0x00);
    w.lines.sampleLines();
    EXPECT_EQ(w.cost.RD.picture(), Picture::Dark);
}

TEST(LineSensing, TheTickIsStoppedWhileTheRegistersAreRead) {
    SensingWorld w;
    std::vector<bool> runningAtRead;
    w.ports.onRead = [&](std::uint16_t) -> std::uint8_t {
        runningAtRead.push_back(w.cost.Timer.running());
        return 0xB0;
    };
    w.lines.sampleLines();
    EXPECT_EQ(runningAtRead, std::vector<bool>(runningAtRead.size(), false));
    EXPECT_EQ(runningAtRead.size(), 6u); // each register changed and was read twice
    EXPECT_TRUE(w.cost.Timer.running());
}

TEST(LineSensing, APresentPortIsTakenAndEnablesTheMeter) {
    TrackerWorld w;
    w.settings.CarrierDetectAuto.setChecked(false);
    w.choosePort(2);
    EXPECT_EQ(w.meter.portBase, 0x2F8);
    EXPECT_TRUE(w.cost.StartStopButton.enabled());
    EXPECT_TRUE(w.cost.mStartStop.enabled());
    EXPECT_EQ(w.cost.caption(), "COM 2");
    EXPECT_TRUE(w.settings.CarrierDetectAuto.enabled());
    EXPECT_TRUE(w.settings.CarrierDetectAuto.checked());
    EXPECT_TRUE(w.dialogs.shown().empty());
}

TEST(LineSensing, AnAbsentPortIsRejectedAndTheChoiceBeforeItComesBack) {
    constexpr const char* kMessage = "Diesen COM-Port gibt es in Ihrem\r\nComputer nicht oder er ist "
                                     "von\r\neinem anderen Gerät (Maus) belegt.";
    {
        TrackerWorld w; // COM1 and COM2 present
        w.choosePort(2);
        w.choosePort(3);
        ASSERT_EQ(w.dialogs.shown().size(), 1u);
        EXPECT_EQ(w.dialogs.shown()[0].text, kMessage);
        EXPECT_EQ(w.dialogs.shown()[0].caption, "Fehler");
        EXPECT_EQ(w.dialogs.shown()[0].icon, platform::DialogIcon::Stop);
        EXPECT_EQ(w.settings.ComSelectBox.itemIndex(), 1);
        EXPECT_EQ(w.meter.portBase, 0x2F8);
        EXPECT_EQ(w.cost.caption(), "COM 2");
    }
    {
        TrackerWorld w; // only COM2 and COM4, and no port taken yet
        w.ports.words = {0, 0x2F8, 0, 0x2E8};
        port::detectPorts(w.meter, w.ports);
        w.choosePort(3);
        EXPECT_EQ(w.dialogs.captions(), std::vector<std::string>{"Fehler"});
        EXPECT_EQ(w.settings.ComSelectBox.itemIndex(), -1);
        EXPECT_EQ(w.meter.portBase, 0);
        EXPECT_FALSE(w.cost.StartStopButton.enabled());
        EXPECT_EQ(w.cost.caption(), "Quendal");
        w.choosePort(4);
        EXPECT_EQ(w.meter.portBase, 0x2E8);
    }
    {
        // Minimised, the caption shows the amount instead of the port; the port taken comes back all the
        // same.
        TrackerWorld w;
        w.choosePort(1);
        w.cost.setWindowState(ui::Form::WindowState::Minimized);
        w.cost.showCaption(w.meter, w.settings);
        ASSERT_EQ(w.cost.caption(), "COM 1: OFFLINE");
        w.choosePort(4);
        EXPECT_EQ(w.settings.ComSelectBox.itemIndex(), 0);
        EXPECT_EQ(w.meter.portBase, 0x3F8);
    }
}

// A port keeps the base address that detection found, also when the hardware says otherwise later (a USB
// modem unplugged): portBase never returns to 0, and a manual start still ends its selection.
TEST(LineSensing, AChoiceTakesTheAddressDetectionFound) {
    TrackerWorld w; // COM1 at 0x3F8 and COM2 at 0x2F8
    w.choosePort(2);
    w.ports.words = {0x2E8, 0, 0, 0};
    w.choosePort(1);
    EXPECT_EQ(w.meter.portBase, 0x3F8);
    w.choosePort(2);
    EXPECT_EQ(w.meter.portBase, 0x2F8);
    EXPECT_TRUE(w.dialogs.shown().empty());

    w.cost.StartStopButton.click();
    w.passDeadline();
    EXPECT_TRUE(w.meter.online);
    EXPECT_FALSE(w.meter.selectionPending);
}

TEST(LineSensing, TheProbeKnowsAPortFreeOnlyWhenNothingWasOpened) {
    struct Case {
        int openResult;
        bool inUse;
        std::vector<int> closed;
    };
    for (const Case& c :
         {Case{port::kCommNotOpened, false, {}}, Case{port::kCommAlreadyOpen, true, {}}, Case{0, true, {0}},
          Case{3, true, {3}}, Case{port::kCommNoHardware, true, {}}, Case{port::kCommBadName, true, {}}}) {
        SCOPED_TRACE(c.openResult);
        TrackerWorld w;
        w.choosePort(2);
        w.ports.openResult = c.openResult;
        EXPECT_EQ(w.lines.probePortInUse(), c.inUse);
        ASSERT_EQ(w.ports.opens.size(), 1u);
        EXPECT_EQ(w.ports.opens[0].name, "COM2");
        EXPECT_EQ(w.ports.opens[0].inQueueSize, 0);
        EXPECT_EQ(w.ports.opens[0].outQueueSize, 0);
        EXPECT_EQ(w.ports.closes, c.closed);
    }
}

TEST(LineSensing, AnExclusiveHolderIsToldOnceAfterEachPortChoice) {
    TrackerWorld w;
    w.choosePort(2);
    w.lines.sampleLines();
    EXPECT_TRUE(w.dialogs.shown().empty()); // nobody holds it exclusively yet

    w.ports.exclusive = {false, true, false, false};
    bool tickRunsDuringTheBox = false;
    w.dialogs.whileShown = [&] {
        tickRunsDuringTheBox = w.cost.Timer.running();
    };
    w.lines.sampleLines();
    w.lines.sampleLines();
    ASSERT_EQ(w.dialogs.shown().size(), 1u);
    EXPECT_EQ(w.dialogs.shown()[0].caption, "Hinweis");
    EXPECT_EQ(w.dialogs.shown()[0].text, core::kPortHeldExclusivelyText);
    EXPECT_EQ(w.dialogs.shown()[0].icon, platform::DialogIcon::Information);
    EXPECT_TRUE(tickRunsDuringTheBox);

    w.choosePort(1);
    w.lines.sampleLines(); // COM1 is not held exclusively
    w.choosePort(2);
    w.lines.sampleLines();
    EXPECT_EQ(w.dialogs.shown().size(), 2u);
}

} // namespace
} // namespace quendal::testing

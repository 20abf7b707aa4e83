// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/program_fixture.h"

#include <sys/stat.h>

namespace quendal::testing {
namespace {

using StartResult = core::Program::StartResult;
using RaiseResult = platform::SingleInstance::RaiseResult;

// Also the base of the two parameterised suites below. The tests set up the scripted collaborators
// (modules, dialogs, instance) before they call start(), then read the meter, the windows and the
// events list.
class ProgramStart : public ProgramTest {};

TEST_F(ProgramStart, CreatesTheWindowsThenLoadsTheLibraryAndTheSettings) {
    metrics.infoBackground = 0xFFFFE1;
    ASSERT_EQ(program().start(), StartResult::Running);

    // The order matters as well as the content: the three windows exist before the library is
    // loaded, and the start leaves the tariff's name and zones in the settings dialog.
    EXPECT_EQ(events, (std::vector<std::string>{"window QNMainform", "window Settingsform",
                                                "window SelectForm", "load TARIF.DLL"}));
    EXPECT_EQ(modules.loaded, (std::vector<std::filesystem::path>{home / "TARIF.DLL"}));
    core::Program& p = program();
    EXPECT_EQ(p.application().title(), "Quendal");
    EXPECT_EQ(p.application().helpFile(), home / "quendal.HLP");
    EXPECT_EQ(p.application().hintColor(), 0xFFFFE1u);
    EXPECT_EQ(p.application().mainForm(), &p.costWindow());

    const MeterState& m = p.meter();
    EXPECT_EQ(m.lastMinute, 256);
    EXPECT_EQ(m.portBase, 0);
    EXPECT_FALSE(m.manualStart);
    EXPECT_FALSE(m.autoDetected);
    // Index 0 stands for COM1: with the first two entries present, the lowest port is 1 and the
    // highest 2.
    EXPECT_EQ(m.comPresent, (std::array<bool, 4>{true, true, false, false}));
    EXPECT_EQ(m.minComPort, 1);
    EXPECT_EQ(m.maxComPort, 2);
    EXPECT_NE(m.tariffLibrary, nullptr);
    EXPECT_EQ(m.pfPerUnit, 12);
    EXPECT_EQ(m.currencyDesc, "DM");
    EXPECT_EQ(p.settingsDialog().TarifInfoLabel.text(), "Testtarif 1.0");
    EXPECT_EQ(p.settingsDialog().NewZoneBox.items(), (std::vector<std::string>{"Zone 1", "Zone 2"}));
    for (const ui::Lamp* lamp : {&p.costWindow().DTR, &p.costWindow().CD, &p.costWindow().RD}) {
        EXPECT_EQ(lamp->picture(), ui::Lamp::Picture::Dark);
    }

    // A first start without a settings file: every value at its default, and the file not created.
    EXPECT_EQ(m.waitForTime, 50);
    EXPECT_EQ(m.currentAmount, 0);
    EXPECT_EQ(m.totalAmount, 0);
    EXPECT_EQ(m.selNo, -1);
    EXPECT_EQ(m.selArea, -1);
    EXPECT_EQ(m.zoneIndex, 0);
    EXPECT_EQ(m.sinceText, "19.12.96");
    EXPECT_EQ(m.logFileName, (home / "quendal.LOG").string());
    EXPECT_EQ(m.wavFileName, (home / "quendal.WAV").string());
    EXPECT_TRUE(p.costWindow().Timer.running());
    EXPECT_EQ(p.costWindow().Timer.interval(), 200);
    EXPECT_FALSE(std::filesystem::exists(iniPath()));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(p.costWindow().visible());
}

// The requests to minimise a form, as the window system receives them.
struct MinimiseRequests final : ui::ControlObserver {
    int count = 0;
    void controlChanged(ui::Control& control, ui::Change change) override {
        // Adds 1 for a request to minimise and 0 otherwise. The change is tested first, so the
        // cast is reached only for a window state request; it relies on the observer being
        // attached to a form, as the cost window is.
        count += change == ui::Change::WindowStateRequest &&
                 static_cast<ui::Form&>(control).requestedWindowState() == ui::Form::WindowState::Minimized;
    }
};

TEST_F(ProgramStart, MessageLoopShowsTheCostWindowMinimisedWhenTheSettingsSaySo) {
    struct Case {
        const char* stored;
        bool minimised;
    };
    // Only the stored value 1 minimises; 5 and -3 are read as not minimised rather than as any
    // non-zero number being true.
    for (const Case c : {Case{"1", true}, Case{"0", false}, Case{"5", false}, Case{"-3", false}}) {
        SCOPED_TRACE(c.stored);
        writeFile(iniPath(), std::string("[Window]\r\nMinimized=") + c.stored + "\r\n");
        core::Program& p = program();
        ASSERT_EQ(p.start(), StartResult::Running);
        // Attached after start() and before the window is shown, so the count covers the requests
        // made by showing it: 1 after the first show, 2 after hiding and showing again.
        MinimiseRequests requests;
        p.costWindow().setObserver(&requests);
        p.showCostWindow();
        EXPECT_TRUE(p.costWindow().visible());
        EXPECT_EQ(requests.count, c.minimised ? 1 : 0);
        p.costWindow().hide();
        p.costWindow().show(); // every show asks again
        EXPECT_EQ(requests.count, c.minimised ? 2 : 0);
        // The observer is a local of this round, so it has to be detached before it goes out of
        // scope and before the program is torn down.
        p.costWindow().setObserver(nullptr);
        resetProgram();
    }
}

// How the library was refused, and the line the message adds so that the user can mend it.
struct Refusal {
    // Becomes part of the generated test name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    platform::LoadRefusal refusal;
    // Set where the file itself was accepted (LoadRefusal::None) but lacks this function; null
    // where the loader turned the file down.
    const char* missingEntryPoint;
    const char* reason; // after the file's path; empty: the message stands alone
};

class MissingLibrary : public ProgramStart, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MissingLibrary, EndsWithItsMessageAndTouchesNoSettingsFile) {
    const Refusal& c = GetParam();
    modules.available = c.refusal != platform::LoadRefusal::Missing;
    modules.refusal = c.refusal;
    if (c.missingEntryPoint != nullptr) {
        modules.missing = {c.missingEntryPoint};
    }
    writeFile(iniPath(), "[Values]\r\nTotal=1380\r\n");
    // Taken before the start, to be compared with the state afterwards. Equal content alone would
    // not reveal a file rewritten with the same bytes.
    struct stat before {};
    ::stat(iniPath().c_str(), &before);

    EXPECT_EQ(program().start(), StartResult::LibraryMissing);

    ASSERT_EQ(dialogs.shown().size(), 1u);
    const ScriptedDialogs::Shown& box = dialogs.shown()[0];
    EXPECT_EQ(box.caption, "Quendal - Programmabbruch");
    std::string text = "Die Bibliothek TARIF.DLL mit den\r\naktuellen Tarifinformationen konnte\r\n"
                       "nicht im Quendal-Verzeichnis\r\ngefunden werden.";
    // With an empty reason the message ends after the fixed text. Otherwise one more line follows,
    // made of the full path of TARIF.DLL and the reason, such as " ist nicht lesbar."
    if (*c.reason != '\0') {
        text += "\r\n" + (home / "TARIF.DLL").string() + c.reason;
    }
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.icon, platform::DialogIcon::Stop);
    EXPECT_EQ(box.buttons, platform::DialogButtons::Ok);
    EXPECT_TRUE(program().application().terminated());
    EXPECT_EQ(program().exitStatus(), core::kExitCannotStart);
    EXPECT_EQ(program().meter().tariffLibrary, nullptr);
    program().showCostWindow(); // the message loop is not entered
    EXPECT_FALSE(program().costWindow().visible());
    EXPECT_EQ(program().meter().totalAmount, 0); // the settings were not read
    // A completed start sets 200, so 1000 shows that the start broke off before the timer was set
    // up.
    EXPECT_EQ(program().costWindow().Timer.interval(), 1000);
    struct stat after {};
    ::stat(iniPath().c_str(), &after);
    EXPECT_EQ(readFile(iniPath()), "[Values]\r\nTotal=1380\r\n");
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // Nothing created beside the settings file and the holiday list.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 2);
}

using platform::LoadRefusal;
// Each row is a test of its own, named for example
// ProgramStart/MissingLibrary.EndsWithItsMessageAndTouchesNoSettingsFile/Link. The two rows with
// LoadRefusal::None leave the file loadable and take away one function, which the message then
// names; the NoFile row has no reason line, since there is no file to find fault with.
INSTANTIATE_TEST_SUITE_P(
    ProgramStart, MissingLibrary,
    ::testing::Values(Refusal{"NoFile", LoadRefusal::Missing, nullptr, ""},
                      Refusal{"FirstEntryPoint", LoadRefusal::None, "GetVersionInfo",
                              " enthält die Funktion GetVersionInfo nicht."},
                      Refusal{"LastEntryPoint", LoadRefusal::None, "GetDayDesc",
                              " enthält die Funktion GetDayDesc nicht."},
                      Refusal{"Link", LoadRefusal::SymbolicLink, nullptr,
                              " ist eine symbolische Verknüpfung; geladen wird nur eine gewöhnliche Datei."},
                      Refusal{"Fifo", LoadRefusal::NotRegularFile, nullptr, " ist keine gewöhnliche Datei."},
                      Refusal{"Owner", LoadRefusal::ForeignOwner, nullptr, " gehört weder Ihnen noch root."},
                      Refusal{"Writable", LoadRefusal::WritableByOthers, nullptr,
                              " ist für Gruppe oder andere beschreibbar."},
                      Refusal{"Unreadable", LoadRefusal::Unreadable, nullptr, " ist nicht lesbar."},
                      Refusal{"Garbage", LoadRefusal::NotLoadable, nullptr,
                              " ist keine ladbare Bibliothek für dieses System."}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// The answer Raised means that the first instance has come up, so this start has nothing to tell
// the user: no dialog, and an exit status of success. It ends before it makes a window, loads the
// library or creates a file in the home directory.
TEST_F(ProgramStart, SecondStartRaisesTheFirstInstanceAndEnds) {
    instance.first = false;
    instance.answer = RaiseResult::Raised;
    EXPECT_EQ(program().start(), StartResult::SecondInstance);
    EXPECT_EQ(instance.raiseRequests, 1);
    EXPECT_TRUE(program().application().terminated());
    EXPECT_EQ(program().exitStatus(), core::kExitOk);
    EXPECT_TRUE(events.empty()); // no window, no library
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1); // the holiday list
}

class SecondStartUnseen : public ProgramStart, public ::testing::WithParamInterface<RaiseResult> {};

// Hidden and NotFound lead to the same warning, since in both cases the user sees no window come
// up. The events list holds the message alone, so the check for a first instance comes before the
// windows and the library.
TEST_P(SecondStartUnseen, WarnsThatTheFirstInstanceIsHidden) {
    instance.first = false;
    instance.answer = GetParam();
    EXPECT_EQ(program().start(), StartResult::SecondInstance);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, "Achtung");
    EXPECT_EQ(dialogs.shown()[0].text,
              "Quendal ist bereits verdeckt aktiv.\r\nWenn Sie das Programm wieder dauerhaft\r\nsichtbar "
              "machen wollen, öffnen Sie den\r\nCOM-Port des Modems, welches Quendal\r\nüberwacht und "
              "deaktivieren Sie die Option\r\n\"Nur anzeigen, wenn COM-Port geöffnet\".");
    EXPECT_EQ(dialogs.shown()[0].icon, platform::DialogIcon::Exclamation);
    EXPECT_EQ(dialogs.shown()[0].buttons, platform::DialogButtons::Ok);
    EXPECT_EQ(events, (std::vector<std::string>{"message"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1); // the holiday list
}

INSTANTIATE_TEST_SUITE_P(ProgramStart, SecondStartUnseen,
                         ::testing::Values(RaiseResult::Hidden, RaiseResult::NotFound));

// A meter without windows (a service) has no cost window to raise: the later start says where it runs.
TEST_F(ProgramStart, SecondStartAgainstAMeterWithoutWindowsSaysSo) {
    instance.first = false;
    // Windowless needs its own text, as the advice about the COM port option would not help where
    // there is no window to show. The exit status is still success.
    instance.answer = RaiseResult::Windowless;
    EXPECT_EQ(program().start(), StartResult::SecondInstance);
    EXPECT_EQ(program().exitStatus(), core::kExitOk);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, "Achtung");
    EXPECT_EQ(dialogs.shown()[0].text,
              "Quendal ist bereits ohne Fenster aktiv\r\n(quendal --headless, etwa als "
              "Dienst).\r\nDen Stand zeigt quendal --status.");
    EXPECT_EQ(dialogs.shown()[0].icon, platform::DialogIcon::Exclamation);
}

// The handler's result tells whether there was a visible window to raise. It is asked before the
// first show, while the window is visible and after hide().
TEST_F(ProgramStart, FirstInstanceRaisesItsCostWindowOnlyWhileItIsVisible) {
    ASSERT_EQ(program().start(), StartResult::Running);
    ASSERT_TRUE(instance.raiseHandler);
    EXPECT_FALSE(instance.raiseHandler()); // not shown yet
    program().showCostWindow();
    EXPECT_TRUE(instance.raiseHandler());
    program().costWindow().hide();
    EXPECT_FALSE(instance.raiseHandler());

    resetProgram();
    // The handler works on the program's cost window, so it has to be cleared when the program is
    // destroyed; a later start would otherwise call into a dead object.
    EXPECT_FALSE(instance.raiseHandler) << "the guard outlives the program";
}

// Also a window minimised at its start by "Minimized" 1 comes back, as the user who starts the program
// again expects.
TEST_F(ProgramStart, RaisingRestoresAMinimisedCostWindow) {
    writeFile(iniPath(), "[Window]\r\nMinimized=1\r\n");
    ASSERT_EQ(program().start(), StartResult::Running);
    program().showCostWindow();
    ASSERT_EQ(program().costWindow().requestedWindowState(), ui::Form::WindowState::Minimized);
    // Asking for the minimised state and being in it are kept apart, so the test supplies the
    // report that a real window system would send.
    program().costWindow().setWindowState(ui::Form::WindowState::Minimized); // as the window system reports
    int activations = 0;
    struct Watch final : ui::ControlObserver {
        int& count;
        explicit Watch(int& c) : count(c) {}
        void controlChanged(ui::Control&, ui::Change change) override {
            count += change == ui::Change::Activate;
        }
    } watch(activations);
    // Attached after the window was shown and minimised, so that the one activation counted is the
    // handler's.
    program().costWindow().setObserver(&watch);

    EXPECT_TRUE(instance.raiseHandler());

    program().costWindow().setObserver(nullptr);
    EXPECT_EQ(program().costWindow().requestedWindowState(), ui::Form::WindowState::Normal);
    EXPECT_EQ(activations, 1);
}

} // namespace
} // namespace quendal::testing

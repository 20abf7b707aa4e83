// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/program_fixture.h"

namespace quendal::testing {

// Assembles one program over the fixture's fakes: the constructor prepares the directory and the
// event hooks, program() builds the object on first use and startShown() also starts it.
ProgramTest::ProgramTest() {
    writeFile(home / "FEIERTAG.LST", "");
    modules.onLoad = [this] {
        events.push_back("load TARIF.DLL");
    };
    dialogs.whileShown = [this] {
        events.push_back("message");
    };
}

core::Program& ProgramTest::program() {
    // Later calls return the same object until resetProgram() clears the pointer.
    if (program_ == nullptr) {
        platform::ProgramPaths paths{home.path(), home / "quendal"};
        // moduleLoader is read here, so a test must redirect it before the first call.
        program_ = std::make_unique<core::Program>(
            core::PlatformServices{clock, dialogs, *moduleLoader, instance, ports, process, sound, notifier,
                                   paths, metrics, regional, help, programs, forms},
            files);
    }
    return *program_;
}

core::Program& ProgramTest::startShown() {
    core::Program& p = program();
    EXPECT_EQ(p.start(), core::Program::StartResult::Running);
    p.showCostWindow();
    return p;
}

} // namespace quendal::testing

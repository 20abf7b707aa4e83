// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The platform services that both parts running the meter (qt/windows_module.cpp, qt/core_module.cpp) build
// alike, made after the application object and in the order they need each other: the single instance
// before the process that releases it at the end, the profile store before the ports that read the
// settings' devices.

#include "platform/clock.h"
#include "platform/module_loader.h"
#include "platform/program_paths.h"
#include "platform/program_starter.h"
#include "port/port_hardware.h"
#include "qt/async_sound.h"
#include "qt/dbus_notifier.h"
#include "qt/port_change_watch.h"
#include "qt/qt_process.h"
#include "qt/qt_single_instance.h"
#include "store/profile.h"

#include <memory>

namespace quendal::qt {

struct MeterServices {
    MeterServices(const platform::ProgramPaths& paths, bool simulate);
    MeterServices(const MeterServices&) = delete;
    MeterServices& operator=(const MeterServices&) = delete;

    platform::SystemClock clock;
    platform::SharedObjectLoader modules;
    QtSingleInstance instance;
    QtProcess process;
    // The one store of the profile files, read and written on this (the user-interface) thread only.
    profile::Store files;
    std::unique_ptr<port::PortHardware> ports;
    PortChangeWatch portChanges;
    AsyncSound sound;
    DBusNotifier notifier;
    platform::PosixProgramStarter programs;
};

} // namespace quendal::qt

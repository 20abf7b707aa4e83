// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/meter_services.h"

#include "core/program_ports.h"
#include "qt/canberra_backend.h"

namespace quendal::qt {

// Wires the services together in member order: files exists before makePorts receives it, and
// ports before portChanges watches it.
MeterServices::MeterServices(const platform::ProgramPaths& paths, bool simulate)
    : instance(paths.directory), ports(core::makePorts(simulate, paths, files)), portChanges(*ports),
      sound(std::make_unique<CanberraBackend>()) {
    // The captured this stays valid because the struct is neither copyable nor movable.
    process.setCleanUp([this] { instance.release(); });
}

} // namespace quendal::qt

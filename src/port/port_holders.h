// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether another program holds a serial device, from what the system shows without touching the device.
// Quendal itself never creates a lock file and never locks a device, so none of these sees Quendal.

#include "port/linux_system_paths.h"

#include <filesystem>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace quendal::port {

// A UUCP lock file in /run/lock or /var/lock for one of the names of the device (the path it is configured
// as, and the path it resolves to), whose process is alive. A lock file is named "LCK.." plus the name after
// the path's last "/", or plus its path below /dev with "/" turned into "_"; it holds the process id in
// ASCII or as a binary int.
bool uucpLockHeld(const LinuxSystemPaths& paths, const std::vector<std::filesystem::path>& deviceNames);

// An entry in <proc>/locks (flock, POSIX and open file description locks) on the inode of the device node.
bool deviceLocked(const std::filesystem::path& proc, dev_t fileSystem, ino_t inode);

// A process other than this one and other than a Quendal watching the same port has `device` (the
// resolved path) open, as far as <proc>/<pid>/fd shows it: completely only for root, for others their own
// processes. Costs a look at every descriptor of every process: run it rarely and off the UI thread.
bool openByAnotherProgram(const std::filesystem::path& proc, std::string_view device);

} // namespace quendal::port

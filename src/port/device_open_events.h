// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tells when some process opened or closed a device node (inotify IN_OPEN and IN_CLOSE on it), so that the
// costly look through every process's descriptors runs only when it can find something new. Needs read
// permission on the node; without it, or without inotify, watching() is false.

#include <filesystem>
#include <sys/types.h>

namespace quendal::port {

class DeviceOpenEvents {
  public:
    DeviceOpenEvents();
    ~DeviceOpenEvents();
    DeviceOpenEvents(const DeviceOpenEvents&) = delete;
    DeviceOpenEvents& operator=(const DeviceOpenEvents&) = delete;

    // Watches the node `device` (identified by its inode, so a node made anew is watched anew). True when
    // this begins a new watch (or a new attempt at one): what happened before it is unknown.
    bool watch(const std::filesystem::path& device, dev_t fileSystem, ino_t inode);
    void stop();
    bool watching() const { return watchDescriptor_ >= 0; }
    // Whether the node was opened or closed since the last call; also true when the watch was lost.
    bool takeEvents();

  private:
    int inotify_ = -1;
    int watchDescriptor_ = -1;
    bool attempted_ = false;
    dev_t fileSystem_ = 0;
    ino_t inode_ = 0;
};

} // namespace quendal::port

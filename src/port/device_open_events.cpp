// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port/device_open_events.h"

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace quendal::port {

DeviceOpenEvents::DeviceOpenEvents() = default;

DeviceOpenEvents::~DeviceOpenEvents() {
    if (inotify_ >= 0) {
        ::close(inotify_);
    }
}

bool DeviceOpenEvents::watch(const std::filesystem::path& device, dev_t fileSystem, ino_t inode) {
    if (attempted_ && fileSystem == fileSystem_ && inode == inode_) {
        return false;
    }
    stop();
    if (inotify_ < 0) {
        inotify_ =
            ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC); // first needed now: ports never watched cost none
    }
    if (inotify_ >= 0) {
        watchDescriptor_ = ::inotify_add_watch(inotify_, device.c_str(), IN_OPEN | IN_CLOSE);
    }
    attempted_ = true;
    fileSystem_ = fileSystem;
    inode_ = inode;
    return true;
}

void DeviceOpenEvents::stop() {
    if (watchDescriptor_ >= 0) {
        ::inotify_rm_watch(inotify_, watchDescriptor_);
        watchDescriptor_ = -1;
    }
    attempted_ = false;
    takeEvents(); // events of the old watch say nothing about the next one
}

bool DeviceOpenEvents::takeEvents() {
    if (inotify_ < 0) {
        return false;
    }
    bool any = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(inotify_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        any = true;
        for (ssize_t offset = 0; offset < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            if ((event->mask & IN_IGNORED) != 0 && event->wd == watchDescriptor_) {
                watchDescriptor_ = -1; // the node is gone: a node made anew is watched anew
                fileSystem_ = 0;
                inode_ = 0;
            }
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return any;
}

} // namespace quendal::port

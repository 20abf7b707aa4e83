// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What tells one state of a file from another without reading it, and when that cannot be trusted.

#include <ctime>
#include <sys/stat.h>

namespace quendal::store {

// The device, inode, size, modification and change time of a file, as stat gives them.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const;
};

FileIdentity identityOf(const struct stat& status);

// The clock that the kernel stamps files with (a tick of a few milliseconds).
timespec fileClockNow();

// A copy read at readStart of a file whose change time is not older than readStart may miss a change
// made within the same tick of the file clock: that change would leave the stat as it was. Such a copy
// is compared with the file's bytes at every access until a read finds the change time in the past
// ("racy", as git calls it). The change time (not the modification time, which anyone may set to any
// value) is always the kernel's clock at the last change; one far ahead of the clock (after the clock
// was set back) cannot come again from a change made now, so the test looks two seconds ahead only.
bool isRacy(const FileIdentity& identity, const timespec& readStart);

} // namespace quendal::store

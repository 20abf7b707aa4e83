// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "store/file_identity.h"

namespace quendal::store {
namespace {

// Captures a file's stat data as a comparable state, with times exact to the nanosecond, and
// decides from the change time whether a copy may have missed a change.
bool operator==(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}
bool operator<(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

} // namespace

bool FileIdentity::operator==(const FileIdentity& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified == other.modified && changed == other.changed;
}

FileIdentity identityOf(const struct stat& status) {
    // Filled by position, so the order must match the fields of FileIdentity.
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

timespec fileClockNow() {
    timespec now{};
#ifdef CLOCK_REALTIME_COARSE
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
#else
    ::clock_gettime(CLOCK_REALTIME, &now);
    now.tv_sec -= 1; // without the kernel's clock, take every stamp of the last second as racy
#endif
    return now;
}

bool isRacy(const FileIdentity& identity, const timespec& readStart) {
    timespec horizon = readStart;
    horizon.tv_sec += 2;
    // The range includes readStart and excludes the horizon: with readStart at 100.5 s, a change
    // stamped 100.5 or 102.4 is racy, one at 100.4 or 102.5 is not.
    return !(identity.changed < readStart) && identity.changed < horizon;
}

} // namespace quendal::store

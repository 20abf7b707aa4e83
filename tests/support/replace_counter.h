// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Count the replaces of files through the profile functions (each ends with one sync of its directory), and
// the lines appended to files (each ends with one sync of the file's data), while they live.

#include "store/profile_file.h"

#include <unistd.h>

namespace quendal::testing {

class ReplaceCounter {
  public:
    ReplaceCounter() : previous_(profile::detail::exchangeDirectorySync(&count)) { replaces = 0; }
    ~ReplaceCounter() { profile::detail::exchangeDirectorySync(previous_); }
    ReplaceCounter(const ReplaceCounter&) = delete;
    ReplaceCounter& operator=(const ReplaceCounter&) = delete;
    int value() const { return replaces; }

  private:
    static int count(int fd) {
        ++replaces;
        return ::fsync(fd);
    }
    static inline int replaces = 0;
    profile::detail::DirectorySync previous_;
};

class AppendCounter {
  public:
    AppendCounter() : previous_(profile::detail::exchangeDataSync(&count)) { appends = 0; }
    ~AppendCounter() { profile::detail::exchangeDataSync(previous_); }
    AppendCounter(const AppendCounter&) = delete;
    AppendCounter& operator=(const AppendCounter&) = delete;
    int value() const { return appends; }

  private:
    static int count(int fd) {
        ++appends;
        return ::fdatasync(fd);
    }
    static inline int appends = 0;
    profile::detail::DataSync previous_;
};

} // namespace quendal::testing

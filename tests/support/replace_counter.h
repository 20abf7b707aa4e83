// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Counts the replaces of files through the profile functions (each ends with one sync of its directory)
// while it lives.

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

} // namespace quendal::testing

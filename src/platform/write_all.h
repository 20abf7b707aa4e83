// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace quendal::platform {

// Writes all of `bytes` to the descriptor, going on after short writes and interrupted ones. False when a
// write fails or writes nothing; errno then tells why (EIO for a write of nothing).
bool writeAll(int fd, std::string_view bytes);

} // namespace quendal::platform

// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// SHA-256 (FIPS 180-4), for names made from a path: the single instance's lock and socket are named by the
// digest of the program directory's path, and the status client must find the socket without Qt.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quendal {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::string_view bytes);

// The digest in lower-case hexadecimal digits, 64 of them.
std::string toHex(const Sha256Digest& digest);

} // namespace quendal

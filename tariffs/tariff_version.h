// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace quendal::tarif96 {

inline constexpr const char* kVersionInfo = "Deutsche Telekom, Tarif 1996 (Stand 1.7.1996)";

} // namespace quendal::tarif96

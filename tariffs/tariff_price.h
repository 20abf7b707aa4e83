// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace quendal::tarif96 {

// One charge unit costs 12 Pf (incl. 15 % VAT) from 1 January 1996.
inline constexpr int kPfPerUnit = 12;
inline constexpr const char* kCurrency = "DM";

} // namespace quendal::tarif96

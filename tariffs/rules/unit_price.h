// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

// The one price of a unit for all tariff areas, and each charge's unit length at that price. The charge
// counter knows one price per unit (GetPfPerUnit) and one unit length per area and tariff time
// (GetDuration), both 16-bit, the length in hundredths of a second: a charge of price p per duration d
// becomes p / P units of P each, of d / (p / P) each.

#include "rule_set.h"

#include <cstdint>
#include <optional>
#include <span>

namespace quendal::rules {

// The largest value of a price per unit and of a unit length that the interface carries.
inline constexpr std::int64_t kInterfaceMaximum = 32767;

// The unit price: the largest that divides every price into whole units (a divisor of all prices) and is
// at most kInterfaceMaximum, at which every charge's unit length is a whole number of hundredths of a
// second from 1 to kInterfaceMaximum. None when there is no such price.
std::optional<std::int64_t> chooseUnitPrice(std::span<const Charge> charges);

// The unit length of a charge, in hundredths of a second, at a unit price that divides its price.
std::int64_t unitLength(const Charge& charge, std::int64_t unitPrice);

// What keeps a charge from units of the smallest price, 1: a unit length that is no whole number of
// hundredths (also one below a hundredth), or one above kInterfaceMaximum. Price 1 divides every price, so
// when no unit price fits a set of charges, at least one of them has a problem at price 1.
enum class UnitProblem { None, NotExact, TooLong };
UnitProblem unitProblemAtPriceOne(const Charge& charge);

} // namespace quendal::rules

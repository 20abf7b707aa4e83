// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#include "unit_price.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace quendal::rules {
namespace {

// The divisors of a positive number up to a bound, largest first.
std::vector<std::int64_t> divisorsUpTo(std::int64_t number, std::int64_t bound) {
    std::vector<std::int64_t> divisors;
    // Each divisor up to the square root brings its partner number / i, so 12 gives 1 and 12, 2
    // and 6, 3 and 4 in three steps. Zero gives an empty list, as 1 * 1 is already above it.
    for (std::int64_t i = 1; i * i <= number; ++i) {
        if (number % i != 0) {
            continue;
        }
        for (const std::int64_t divisor : {i, number / i}) {
            if (divisor <= bound) {
                divisors.push_back(divisor);
            }
        }
    }
    std::sort(divisors.begin(), divisors.end(), std::greater<>());
    // A square number adds its root twice (36 gives 6 and 6). std::unique drops only equal
    // neighbours, so the sort has to come first.
    divisors.erase(std::unique(divisors.begin(), divisors.end()), divisors.end());
    return divisors;
}

bool fitsUnits(const Charge& charge, std::int64_t unitPrice) {
    // The price must be a positive multiple of unitPrice: units is the divisor in the next lines,
    // so it may not be 0.
    const std::int64_t units = charge.price / unitPrice;
    const std::int64_t length = charge.duration / units;
    return charge.duration % units == 0 && length >= 1 && length <= kInterfaceMaximum;
}

} // namespace

std::optional<std::int64_t> chooseUnitPrice(std::span<const Charge> charges) {
    if (charges.empty()) {
        return std::nullopt;
    }
    // gcd(0, p) is p, so the first price becomes the starting value without a special case.
    std::int64_t common = 0;
    for (const Charge& charge : charges) {
        common = std::gcd(common, charge.price);
    }
    // The divisors come largest first, so the first one that fits every charge is the result. A
    // price of 24 per 50000 fails at 24, where the one unit would be 50000 long, and fits at 12
    // with two units of 25000.
    for (const std::int64_t unitPrice : divisorsUpTo(common, kInterfaceMaximum)) {
        if (std::all_of(charges.begin(), charges.end(),
                        [unitPrice](const Charge& charge) { return fitsUnits(charge, unitPrice); })) {
            return unitPrice;
        }
    }
    return std::nullopt;
}

std::int64_t unitLength(const Charge& charge, std::int64_t unitPrice) {
    return charge.duration / (charge.price / unitPrice);
}

UnitProblem unitProblemAtPriceOne(const Charge& charge) {
    // At price 1 a charge has as many units as its price. A positive duration below the price is
    // its own remainder, so it ends here as NotExact.
    if (charge.duration % charge.price != 0) {
        return UnitProblem::NotExact;
    }
    return charge.duration / charge.price > kInterfaceMaximum ? UnitProblem::TooLong : UnitProblem::None;
}

} // namespace quendal::rules

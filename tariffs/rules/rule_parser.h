// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

// Reads the text of a rule file:
//   # a comment, to the end of the line
//   name=Regio 50                       the tariff area's name (needed)
//   currency_symbol=DM                  currency_position=left|right   currency_digits=2
//   per_connection=0  minimum_costs=0   only 0: the charge counter charges nothing but equal units
//   default=(0.12, 60)                  the charge where no rule matches (needed)
//   on (DAYS) between (TIMES) use (0.12, 26)
// DAYS: a comma list of weekdays (monday ... sunday), weekday ranges (monday..friday, friday..monday),
// dates MM/DD, date ranges MM/DD..MM/DD, easter, easter+N, easter-N; empty for every day. TIMES: H:MM..H:MM,
// both minutes included, past midnight for the evening and the morning of the same day; empty for the whole
// day. Keywords, keys and day names are read without regard to case.
// Prices are in the currency with at most two decimals that count (the charge counter counts hundredths),
// durations in seconds with at most two.

#include "rule_set.h"

#include <optional>
#include <string>
#include <string_view>

namespace quendal::rules {

// Why a rule file is not used: the line that cannot be read or charged (0 when no single line is to
// blame) and the reason, in German.
struct Refusal {
    int line = 0;
    std::string reason;
};

struct ParsedRuleSet {
    std::optional<RuleSet> rules; // the file, when it can be read and charged
    Refusal refusal;              // otherwise why not
};

ParsedRuleSet parseRuleSet(std::string_view text);

} // namespace quendal::rules

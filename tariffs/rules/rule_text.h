// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: MIT

#pragma once

// Small text helpers of the rule-file library.

#include <cstdint>
#include <string>
#include <string_view>

namespace quendal::rules {

// Without the blanks (spaces and tabs) at either end.
std::string_view trimBlanks(std::string_view text);

// Whether text equals word without regard to the case of ASCII letters; word is in lower case.
bool equalsWord(std::string_view text, std::string_view word);

// Text of a rule file or a file name for a message: between „ and “, bytes that are not UTF-8 shown as
// "?" (the message is UTF-8 whatever the file's encoding), cut after 40 characters with "…".
std::string quotedText(std::string_view text);

// The same without the quotes.
std::string printable(std::string_view text);

// Hundredths as a decimal with a comma and two decimals, as the charge counter writes amounts and unit
// lengths: 12 is "0,12", 9000 is "90,00", -5 is "-0,05".
std::string hundredthsText(std::int64_t hundredths);

} // namespace quendal::rules

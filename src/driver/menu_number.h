#pragma once
// Menu answers are typed numbers. A number is accepted only when the whole
// answer is one decimal number that fits 32 bits, so "5x" is refused and a
// long digit string never wraps round onto a real menu item.

#include <cstdint>
#include <optional>
#include <string_view>

// The answer as a number: optional leading white space, an optional sign,
// decimal digits, nothing after them. nullopt when the answer is empty, holds
// anything else, or lies outside the signed 32-bit range.
std::optional<std::int32_t> ParseMenuNumber(std::string_view answer);

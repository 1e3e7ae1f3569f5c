/*
 * Parses a typed menu answer into a signed 32-bit number, refusing partial numbers and anything
 * outside that range.
 */
#include "driver/menu_number.h"

#include <limits>

std::optional<std::int32_t> ParseMenuNumber(std::string_view answer)
{
    std::size_t pos = 0;
    auto is_space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (pos < answer.size() && is_space(answer[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < answer.size() && (answer[pos] == '+' || answer[pos] == '-')) {
        negative = answer[pos] == '-';
        ++pos;
    }
    // An answer that is empty, all blanks or only a sign gives nullopt.
    if (pos == answer.size()) {
        return std::nullopt;
    }
    // Accumulated as a negative number so that the lowest value fits too.
    const std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    const std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (; pos < answer.size(); ++pos) {
        const char c = answer[pos];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // The 64-bit value stays at or above INT32_MIN before each step, so value * 10 cannot
        // overflow. "2147483648" reaches -2147483648 and then fails on negation, while
        // "-2147483648" fits.
        value = value * 10 - (c - '0');
        if (value < lowest) {
            return std::nullopt;
        }
    }
    if (!negative) {
        value = -value;
        if (value > highest) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(value);
}

#pragma once
// Numbers of CASL2 constants, read with explicit 32-bit saturation, and the
// one rule that turns a value into a memory word.
//
// A constant may be written with any number of digits; a value beyond the
// 32-bit range reads as the nearest bound (-2147483648 or 2147483647), so no
// range test downstream can overflow. Messages print the value as read; the
// word that reaches memory is its lower 16 bits, made where the word is made.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace constants {

// The memory word of a value: its lower 16 bits, 0 to 65535.
constexpr std::int32_t Word16(std::int64_t value)
{
    return static_cast<std::int32_t>(value & 0xFFFF);
}

// A number read from the start of a text.
struct ParsedNumber {
    std::int32_t value = 0;  // saturated to the 32-bit range
    std::size_t end = 0;     // index of the first character not read; 0 when no digit was read
    bool digits = false;     // at least one digit was read
};

namespace detail {

constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();

template <class C>
constexpr int DigitValue(C c, int base)
{
    int v = -1;
    if (c >= C('0') && c <= C('9')) v = static_cast<int>(c - C('0'));
    else if (c >= C('A') && c <= C('F')) v = static_cast<int>(c - C('A')) + 10;
    else if (c >= C('a') && c <= C('f')) v = static_cast<int>(c - C('a')) + 10;
    return v < base ? v : -1;
}

}  // namespace detail

// Digits of `base` (10 or 16, either letter case) from `from` on, with an
// optional sign before them when `signed_form` is set. The magnitude stops
// growing at the bound, so the digits are read to their end whatever their
// number.
template <class C>
constexpr ParsedNumber ParseDigits(std::basic_string_view<C> text, std::size_t from, int base, bool signed_form)
{
    ParsedNumber r;
    std::size_t i = from;
    bool negative = false;
    if (signed_form && i < text.size() && (text[i] == C('+') || text[i] == C('-'))) {
        negative = text[i] == C('-');
        ++i;
    }
    const std::int64_t bound = negative ? -detail::kMin32 : detail::kMax32;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = detail::DigitValue(text[i], base);
        if (d < 0) break;
        r.digits = true;
        magnitude = magnitude * base + d;
        if (magnitude > bound) magnitude = bound;
    }
    if (!r.digits) return ParsedNumber{};
    r.value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    r.end = i;
    return r;
}

// A decimal number as a C conversion reads one: leading blanks and TABs, an
// optional sign, the digits. No digit gives the value 0 and end 0.
template <class C>
constexpr ParsedNumber ParseDecimal(std::basic_string_view<C> text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == C(' ') || text[i] == C('\t'))) ++i;
    return ParseDigits(text, i, 10, true);
}

constexpr ParsedNumber ParseDecimal(std::string_view text) { return ParseDecimal<char>(text); }
constexpr ParsedNumber ParseDecimal(std::u16string_view text) { return ParseDecimal<char16_t>(text); }

// Hexadecimal digits (either case) from `from` on, without sign or prefix.
template <class C>
constexpr ParsedNumber ParseHexDigits(std::basic_string_view<C> text, std::size_t from = 0)
{
    return ParseDigits(text, from, 16, false);
}

static_assert(ParseDecimal(std::string_view("99999999999")).value == 2147483647);
static_assert(ParseDecimal(std::string_view("-99999999999")).value == -2147483647 - 1);
static_assert(ParseDecimal(std::string_view(" +12X")).end == 4);
static_assert(ParseHexDigits(std::string_view("12G4")).value == 0x12);
static_assert(Word16(-1) == 0xFFFF && Word16(70000) == 4464);

}  // namespace constants

#pragma once
// General register names GR0..GR7 as CASL2 writes them, in either text type.
// The label checks refuse them as labels; the instruction checks take the
// register number from them. Case matters: "gr1" names no register.

#include <cstddef>
#include <optional>
#include <string_view>

namespace casl {

// "GR" and a digit 0-7 at the start; whatever follows does not matter. A
// check that also reads GR8 and GR9 as register names passes '9'.
template <class C>
constexpr bool HasRegisterPrefix(std::basic_string_view<C> t, char last_digit = '7')
{
    return t.size() >= 3 && t[0] == C('G') && t[1] == C('R') && t[2] >= C('0') && t[2] <= C(last_digit);
}

// The register number of a text that is exactly a register name ("GR0" ..
// "GR7"), or of one followed by a single comma when `comma` allows it.
enum class TrailingComma { kNotAllowed, kAllowed };

template <class C>
constexpr std::optional<int> ExactRegister(std::basic_string_view<C> t, TrailingComma comma = TrailingComma::kNotAllowed)
{
    if (!HasRegisterPrefix(t)) return std::nullopt;
    if (t.size() == 3) return static_cast<int>(t[2] - C('0'));
    if (t.size() == 4 && comma == TrailingComma::kAllowed && t[3] == C(',')) return static_cast<int>(t[2] - C('0'));
    return std::nullopt;
}

template <class C>
constexpr bool IsRegisterName(std::basic_string_view<C> t)
{
    return ExactRegister(t).has_value();
}

constexpr bool IsRegisterName(std::string_view t) { return IsRegisterName<char>(t); }
constexpr bool IsRegisterName(std::u16string_view t) { return IsRegisterName<char16_t>(t); }

static_assert(IsRegisterName(std::string_view("GR7")) && !IsRegisterName(std::string_view("GR8")));
static_assert(!IsRegisterName(std::u16string_view(u"GR1,")) &&
              ExactRegister(std::u16string_view(u"GR1,"), TrailingComma::kAllowed) == 1);

}  // namespace casl

#pragma once
// Small text helpers of the constant and literal checks, for CP932 and
// UTF-16 text alike. Every syntax character they look for (blank, TAB, "=",
// "#", "+", "-", apostrophe, comma, ";", digits) lies below 0x40, so it is
// never the trail byte of a CP932 double-byte character: narrow text may be
// searched unit by unit for them. A hexadecimal letter may be a trail byte;
// the scans that accept one stop at the lead byte before it.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/casl_chars.h"

namespace constants::text {

using casl::chars::CharAt;
using casl::chars::ClosingApost;
using casl::chars::EqualsAscii;
using casl::chars::FindAscii;
using casl::chars::IsDigit;
using casl::chars::IsWhite;
using casl::chars::kNone;

// 0-9 and A-F, capital letters only.
template <class C>
constexpr bool IsUpperHexDigit(C c)
{
    return IsDigit(c) || (c >= C('A') && c <= C('F'));
}

// The text without the blanks and TABs that directly follow its first "=".
template <class C>
std::basic_string<C> WithoutBlanksAfterFirstEq(std::basic_string_view<C> text)
{
    std::basic_string<C> out(text);
    const std::size_t eq = out.find(C('='));
    if (eq == kNone) return out;
    std::size_t end = eq + 1;
    while (end < out.size() && IsWhite(out[end])) ++end;
    out.erase(eq + 1, end - eq - 1);
    return out;
}

}  // namespace constants::text

#pragma once
// Character tests of the operand checks, for CP932 (char) and UTF-16
// (char16_t) text. The syntax characters they look for (blank, TAB, comma,
// digits, G, R) are single bytes that never occur as a CP932 trail byte, so
// narrow text may be indexed for them; letters are searched character by
// character.

#include <string_view>

#include "model/casl_chars.h"
#include "model/text_utils_chars.h"

namespace operands {

using casl::chars::CharAt;
using casl::chars::IsDigit;
using casl::chars::IsWhite;

template <class C>
constexpr bool IsComma(C c)
{
    return c == C(',');
}

// GR8 or GR9 at the start, whatever follows.
template <class C>
constexpr bool StartsWithGr8Gr9(std::basic_string_view<C> t)
{
    return t.size() >= 3 && t[0] == C('G') && t[1] == C('R') && (t[2] == C('8') || t[2] == C('9'));
}

// A small letter a-z; a trail byte of a double-byte character is none.
inline bool HoldsLowercase(std::string_view t) { return DetLowerMoziPosA(t) > 0; }
inline bool HoldsLowercase(std::u16string_view t) { return DetLowerMoziPosW(t) > 0; }

}  // namespace operands

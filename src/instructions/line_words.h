#pragma once
// Small steps on a line's words and operand texts, shared by the families.

#include <cstdint>
#include <string_view>

#include "model/line_access.h"

namespace instructions {

// Sets bits in the line's first word.
template <class A>
void OrWord1(const line_access::Ctx& c, std::int32_t line, std::int32_t bits)
{
    A::SetWord1(c, line, A::Words(c, line).word1 | bits);
}

// The register number of an operand that begins with "GRn".
template <class A>
std::int32_t RegisterDigit(const line_access::Ctx& c, std::int32_t line, std::int32_t k)
{
    const typename A::View t = A::Oprnd(c, line, k);
    return t.size() >= 3 ? static_cast<std::int32_t>(t[2] - typename A::Char('0')) : 0;
}

// Operand k cut after its register name "GRn" (its comma goes).
template <class A>
void CutAfterRegister(const line_access::Ctx& c, std::int32_t line, std::int32_t k)
{
    const typename A::Text cut(A::Oprnd(c, line, k).substr(0, 3));
    A::SetOprnd(c, line, k, cut);
}

// The mnemonic in the text type of storage A.
template <class A>
typename A::Text Mnemonic(std::string_view ascii)
{
    return typename A::Text(ascii.begin(), ascii.end());
}

}  // namespace instructions

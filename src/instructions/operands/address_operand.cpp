#include "instructions/operands/address_operand.h"

#include "instructions/operands/operand_members.h"
#include "instructions/operands/address_operand_texts.h"
#include "instructions/operands/operand_chars.h"
#include "model/message.h"

namespace operands {

namespace {

// Only a comma, or a blank or TAB and a comma: the operand before the comma
// is missing.
template <class View>
bool IsBareComma(View p)
{
    return (p.size() == 1 && IsComma(p[0])) || (p.size() == 2 && IsWhite(p[0]) && IsComma(p[1]));
}

// Where the address text ends: before a trailing comma and one blank or TAB
// right before it. A comma inside the text is part of it.
template <class View>
std::size_t AddressEnd(View p)
{
    if (p.empty() || !IsComma(p.back())) return p.size();
    const std::size_t comma = p.size() - 1;
    return comma > 0 && IsWhite(p[comma - 1]) ? comma - 1 : comma;
}

}  // namespace

template <class A>
int CheckAddressOperand(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                        std::int32_t k)
{
    c.cs.ChFlag = 0;
    const typename A::Text p(A::Oprnd(c, line, k));
    if (p.empty()) {
        findings::Report(d.pipe, c.cs, texts::MissingOperand(k), line, {k});
        return 0;
    }
    if (IsBareComma(typename A::View(p))) {
        findings::Report(d.pipe, c.cs, texts::kDoubledComma, line);
        return 0;
    }
    const bool comma = IsComma(p.back());
    c.cs.ChFlag = comma ? 1 : 0;
    if (!comma && A::Present(c, line, k + 1)) {
        findings::Report(d.pipe, c.cs, texts::kNoCommaBeforeNextOperand, line,
                         {typename A::View(p), A::Oprnd(c, line, k + 1)});
        return 1;
    }
    const std::size_t end = AddressEnd(typename A::View(p));
    if (end < p.size()) {
        // A trailing comma goes in any case; it is warned only when nothing
        // follows it and no blank or TAB stands before it.
        if (IsComma(p[end]) && !A::Present(c, line, k + 1)) {
            findings::Report(d.pipe, c.cs, texts::kUselessTrailingComma, line, {k});
        }
        A::SetOprnd(c, line, k, typename A::View(p).substr(0, end));
    }
    A::SetWordKazu(c, line, 2);
    A::SetWord2(c, line, 0);
    return 2;
}

#define OPERANDS_INSTANTIATE(A)                                                                             \
    template int CheckAddressOperand<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t, \
                                        std::int32_t);
OPERANDS_FOR_EACH_STORAGE(OPERANDS_INSTANTIATE)
#undef OPERANDS_INSTANTIATE

}  // namespace operands

#define OPERANDS_DEFINE_ADDRESS_OPERAND(name, access, desc) \
    OPERANDS_DEFINE_LINE_K_MEMBER(CheckAddressOperand, name, access, desc)
OPERANDS_ADDRESS_OPERAND_MEMBERS(OPERANDS_DEFINE_ADDRESS_OPERAND)

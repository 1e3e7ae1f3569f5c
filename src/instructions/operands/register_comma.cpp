#include "instructions/operands/register_comma.h"

#include "instructions/global_ctx.h"

namespace operands {

template <class A>
bool CheckCommaRightOfRegister(const line_access::Ctx&, const OperandDesc<typename A::Char>&, std::int32_t)
{
    return false;
}

template <class A>
bool CheckRegisterAsAddress(const line_access::Ctx&, const OperandDesc<typename A::Char>&, std::int32_t,
                            typename A::View)
{
    return false;
}

#define OPERANDS_INSTANTIATE(A)                                                                                     \
    template bool CheckCommaRightOfRegister<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t); \
    template bool CheckRegisterAsAddress<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t,     \
                                            A::View);
OPERANDS_FOR_EACH_STORAGE(OPERANDS_INSTANTIATE)
#undef OPERANDS_INSTANTIATE

}  // namespace operands

#define OPERANDS_DEFINE_REGISTER_COMMA(comma, as_adr, access, desc)                                              \
    bool comma(std::int32_t line)                                                                                \
    {                                                                                                            \
        return operands::CheckCommaRightOfRegister<line_access::access>(instructions::GlobalCtx(), operands::desc, \
                                                                        line);                                   \
    }                                                                                                            \
    bool as_adr(std::int32_t line, line_access::access::View mnemonic)                                           \
    {                                                                                                            \
        return operands::CheckRegisterAsAddress<line_access::access>(instructions::GlobalCtx(), operands::desc,  \
                                                                     line, mnemonic);                            \
    }
OPERANDS_REGISTER_COMMA_MEMBERS(OPERANDS_DEFINE_REGISTER_COMMA)

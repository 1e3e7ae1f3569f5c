#include "instructions/operands/first_operand.h"

#include "instructions/global_ctx.h"

namespace operands {

template <class A>
int CheckFirstOperandRegister(const line_access::Ctx& c, const OperandDesc<typename A::Char>&, std::int32_t,
                              typename A::View)
{
    return c.cs.ErrorKazu;
}

template <class A>
int CheckFirstOperandAddress(const line_access::Ctx& c, const OperandDesc<typename A::Char>&, std::int32_t,
                             typename A::View, findings::Words)
{
    return c.cs.ErrorKazu;
}

template <class A>
int CheckPopOperand(const line_access::Ctx& c, const OperandDesc<typename A::Char>&, std::int32_t, typename A::View)
{
    return c.cs.ErrorKazu;
}

#define OPERANDS_INSTANTIATE(A)                                                                                   \
    template int CheckFirstOperandRegister<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t, \
                                              A::View);                                                           \
    template int CheckFirstOperandAddress<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t,  \
                                             A::View, findings::Words);                                           \
    template int CheckPopOperand<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t, A::View);
OPERANDS_FOR_EACH_STORAGE(OPERANDS_INSTANTIATE)
#undef OPERANDS_INSTANTIATE

}  // namespace operands

#define OPERANDS_DEFINE_FIRST_OPERAND(reg, adr, pop, access, desc)                                                \
    int reg(std::int32_t line, line_access::access::View mnemonic)                                                \
    {                                                                                                             \
        return operands::CheckFirstOperandRegister<line_access::access>(instructions::GlobalCtx(), operands::desc, \
                                                                        line, mnemonic);                          \
    }                                                                                                             \
    int adr(std::int32_t line, line_access::access::View mnemonic, findings::Words name)                          \
    {                                                                                                             \
        return operands::CheckFirstOperandAddress<line_access::access>(instructions::GlobalCtx(), operands::desc, \
                                                                       line, mnemonic, name);                     \
    }                                                                                                             \
    int pop(std::int32_t line, line_access::access::View mnemonic)                                                \
    {                                                                                                             \
        return operands::CheckPopOperand<line_access::access>(instructions::GlobalCtx(), operands::desc, line,    \
                                                              mnemonic);                                          \
    }
OPERANDS_FIRST_OPERAND_MEMBERS(OPERANDS_DEFINE_FIRST_OPERAND)

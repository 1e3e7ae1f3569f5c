#include "instructions/operands/address_operand.h"

#include "instructions/global_ctx.h"

namespace operands {

template <class A>
int CheckAddressOperand(const line_access::Ctx& c, const OperandDesc<typename A::Char>&, std::int32_t, std::int32_t)
{
    c.cs.ChFlag = 0;
    return 0;
}

#define OPERANDS_INSTANTIATE(A)                                                                             \
    template int CheckAddressOperand<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t, \
                                        std::int32_t);
OPERANDS_FOR_EACH_STORAGE(OPERANDS_INSTANTIATE)
#undef OPERANDS_INSTANTIATE

}  // namespace operands

#define OPERANDS_DEFINE_ADDRESS_OPERAND(name, access, desc)                                                \
    int name(std::int32_t line, std::int32_t k)                                                            \
    {                                                                                                      \
        return operands::CheckAddressOperand<line_access::access>(instructions::GlobalCtx(), operands::desc, \
                                                                  line, k);                                \
    }
OPERANDS_ADDRESS_OPERAND_MEMBERS(OPERANDS_DEFINE_ADDRESS_OPERAND)

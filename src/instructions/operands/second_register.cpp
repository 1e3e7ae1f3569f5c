#include "instructions/operands/second_register.h"

#include "instructions/global_ctx.h"

namespace operands {

template <class A>
int CheckSecondRegister(const line_access::Ctx&, const OperandDesc<typename A::Char>&, std::int32_t)
{
    return 0;
}

#define OPERANDS_INSTANTIATE(A) \
    template int CheckSecondRegister<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t);
OPERANDS_FOR_EACH_STORAGE(OPERANDS_INSTANTIATE)
#undef OPERANDS_INSTANTIATE

}  // namespace operands

#define OPERANDS_DEFINE_SECOND_REGISTER(name, access, desc)                                                       \
    int name(std::int32_t line)                                                                                   \
    {                                                                                                             \
        return operands::CheckSecondRegister<line_access::access>(instructions::GlobalCtx(), operands::desc, line); \
    }
OPERANDS_SECOND_REGISTER_MEMBERS(OPERANDS_DEFINE_SECOND_REGISTER)

#include "instructions/operands/index_register.h"

#include "instructions/global_ctx.h"

namespace operands {

template <class A>
int CheckIndexRegister(const line_access::Ctx&, const OperandDesc<typename A::Char>&, std::int32_t, std::int32_t)
{
    return 0;
}

template <class A>
int DiagnoseIndexText(const line_access::Ctx&, const OperandDesc<typename A::Char>&, std::int32_t, std::int32_t)
{
    return 0;
}

#define OPERANDS_INSTANTIATE(A)                                                                                \
    template int CheckIndexRegister<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t,     \
                                       std::int32_t);                                                          \
    template int DiagnoseIndexText<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t,      \
                                      std::int32_t);
OPERANDS_FOR_EACH_STORAGE(OPERANDS_INSTANTIATE)
#undef OPERANDS_INSTANTIATE

}  // namespace operands

#define OPERANDS_DEFINE_INDEX_REGISTER(name, access, desc)                                                      \
    int name(std::int32_t line, std::int32_t k)                                                                 \
    {                                                                                                           \
        return operands::CheckIndexRegister<line_access::access>(instructions::GlobalCtx(), operands::desc, line, \
                                                                 k);                                            \
    }
OPERANDS_INDEX_REGISTER_MEMBERS(OPERANDS_DEFINE_INDEX_REGISTER)

#define OPERANDS_DEFINE_INDEX_DIAGNOSIS(name, access, desc)                                                    \
    int name(std::int32_t line, std::int32_t k)                                                                \
    {                                                                                                          \
        return operands::DiagnoseIndexText<line_access::access>(instructions::GlobalCtx(), operands::desc, line, \
                                                                k);                                            \
    }
OPERANDS_INDEX_DIAGNOSIS_MEMBERS(OPERANDS_DEFINE_INDEX_DIAGNOSIS)

#include "instructions/operands/register_text.h"

#include "instructions/global_ctx.h"

namespace operands {

template <class C>
int CheckRegisterText(const line_access::Ctx&, const OperandDesc<C>&, std::basic_string_view<C>, std::int32_t)
{
    return 0;
}

template int CheckRegisterText<char>(const line_access::Ctx&, const OperandDesc<char>&, std::string_view,
                                     std::int32_t);
template int CheckRegisterText<char16_t>(const line_access::Ctx&, const OperandDesc<char16_t>&, std::u16string_view,
                                         std::int32_t);

}  // namespace operands

#define OPERANDS_DEFINE_REGISTER_TEXT(name, Char, desc)                             \
    int name(std::basic_string_view<Char> text, std::int32_t line)                  \
    {                                                                               \
        return operands::CheckRegisterText<Char>(instructions::GlobalCtx(), operands::desc, text, line); \
    }
OPERANDS_REGISTER_TEXT_MEMBERS(OPERANDS_DEFINE_REGISTER_TEXT)

/*
 * Runs the second-register check as one template over the storage accessors and instantiates it
 * for each storage. It also defines the four pipeline entry functions, each handing its storage,
 * the process-wide context from line_access::Globals() and its pipeline's operand description to
 * the template.
 */
#include "instructions/operands/second_register.h"

#include "model/line_access.h"
#include "instructions/operands/operand_chars.h"
#include "instructions/operands/second_register_texts.h"
#include "model/message.h"

namespace operands {

template <class A>
int CheckSecondRegister(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line)
{
    using View = typename A::View;
    constexpr std::size_t kReg = 3;  // "GRn"
    // A copy, not a view: reg and the other views point into t, so slot 2 can be rewritten from
    // them.
    const typename A::Text t(A::Oprnd(c, line, 2));
    const View reg = View(t).substr(0, kReg);
    const auto after = CharAt(View(t), kReg);

    // Only one blank between GRn and the comma counts: "GR1 ,X" becomes "GR1" with a note, while
    // "GR1  ,X" falls through to the invalid case.
    if (IsWhite(after) && IsComma(CharAt(View(t), kReg + 1))) {
        A::SetOprnd(c, line, 2, reg);
        findings::Report(d.pipe, c.cs, texts::kCommentAfterSecondRegister, line);
        A::SetOprnd(c, line, 3, View());
        A::SetOprnd(c, line, 4, View());
        return 0;
    }
    // Text 2 must end right at the comma, as in "GR1,"; the comma stays unless text 3 holds
    // something.
    if (IsComma(after) && t.size() == kReg + 1) {
        if (!A::Present(c, line, 3)) {
            findings::Report(d.pipe, c.cs, texts::kCommaAfterSecondRegister, line);
            return 0;
        }
        A::SetOprnd(c, line, 2, reg);
        A::SetOprnd(c, line, 3, View());
        findings::Report(d.pipe, c.cs, texts::kThirdOperandAfterSecondRegister, line);
        return 0;
    }
    if (t.size() == kReg) {
        A::SetOprnd(c, line, 4, View());
        return 0;
    }
    findings::Report(d.pipe, c.cs, texts::kInvalidSecondRegister, line, {View(t)});
    d.zen_space_in_operand(c.cs, View(t), line);
    return 1;
}

#define OPERANDS_INSTANTIATE(A) \
    template int CheckSecondRegister<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t);
OPERANDS_FOR_EACH_STORAGE(OPERANDS_INSTANTIATE)
#undef OPERANDS_INSTANTIATE

}  // namespace operands

#define OPERANDS_DEFINE_SECOND_REGISTER(name, access, desc)                                                      \
    int name(std::int32_t line)                                                                                  \
    {                                                                                                            \
        return operands::CheckSecondRegister<line_access::access>(line_access::Globals(), operands::desc, line); \
    }
OPERANDS_SECOND_REGISTER_MEMBERS(OPERANDS_DEFINE_SECOND_REGISTER)

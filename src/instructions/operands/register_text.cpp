/*
 * Explains why a first-operand text is not a general register, through up to three independent
 * findings counted in the return value. It is instantiated per character type and exposed as a
 * narrow and a wide member, plus one member that reads the char-table storage.
 */
#include "instructions/operands/register_text.h"

#include "model/line_access.h"
#include "instructions/operands/operand_chars.h"
#include "instructions/operands/register_text_texts.h"
#include "model/message.h"

namespace operands {

template <class C>
int CheckRegisterText(const line_access::Ctx& c, const OperandDesc<C>& d, std::basic_string_view<C> text,
                      std::int32_t line)
{
    int found = 0;
    auto report = [&](const findings::Msg& msg) {
        findings::Report(d.pipe, c.cs, msg, line, {text});
        ++found;
    };
    // This is a prefix test, so "GR80" is reported as well as "GR8".
    if (StartsWithGr8Gr9(text)) report(texts::kNoSuchRegister);
    if (!text.empty() && IsDigit(text.front())) report(texts::kRegisterDigitFirst);
    if (HoldsLowercase(text)) report(texts::kRegisterLowercase);
    return found;
}

// Instantiated by character type, not storage, because the text is passed in rather than read from
// a line.
template int CheckRegisterText<char>(const line_access::Ctx&, const OperandDesc<char>&, std::string_view,
                                     std::int32_t);
template int CheckRegisterText<char16_t>(const line_access::Ctx&, const OperandDesc<char16_t>&, std::u16string_view,
                                         std::int32_t);

}  // namespace operands

#define OPERANDS_DEFINE_REGISTER_TEXT(name, Char, desc)                                               \
    int name(std::basic_string_view<Char> text, std::int32_t line)                                    \
    {                                                                                                 \
        return operands::CheckRegisterText<Char>(line_access::Globals(), operands::desc, text, line); \
    }
OPERANDS_REGISTER_TEXT_MEMBERS(OPERANDS_DEFINE_REGISTER_TEXT)

int AnalystRegMoziNA(std::int32_t line)
{
    // Reads slot 1 from the char-table storage and runs the narrow check with the kOperandsNH
    // description.
    const line_access::Ctx c = line_access::Globals();
    return operands::CheckRegisterText<char>(c, operands::kOperandsNH, line_access::CharTable::Oprnd(c, line, 1), line);
}

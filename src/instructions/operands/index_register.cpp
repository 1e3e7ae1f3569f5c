/*
 * Validates the index-register operand of an address instruction and, when it is rejected,
 * explains the text. CheckIndexRegister reads the address check's comma flag, then text k and k+1.
 * An accepted register is written back cut to three characters, text k+1 is cleared and the number
 * goes into word 1. DiagnoseIndexText adds up to three findings on a rejected text.
 */
#include "instructions/operands/index_register.h"

#include "instructions/operands/operand_members.h"
#include "instructions/operands/index_register_texts.h"
#include "instructions/operands/operand_chars.h"
#include "model/message.h"
#include "model/register_name.h"

namespace operands {

namespace {

// GR, a digit 0-7, then the end, a blank, a TAB or a comma.
template <class View>
bool IsIndexRegisterForm(View x)
{
    return casl::HasRegisterPrefix(x) && (x.size() == 3 || IsWhite(x[3]) || IsComma(x[3]));
}

}  // namespace

template <class A>
int CheckIndexRegister(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                       std::int32_t k)
{
    using View = typename A::View;
    // x is read as A::Text before slot k is rewritten at the SetOprnd step, and reg below is a
    // view into x.
    const typename A::Text x(A::Oprnd(c, line, k));
    const bool has_index = A::Present(c, line, k);
    // A comma after the address but nothing at k: the finding quotes text k-1, the address
    // operand.
    if (c.cs.ChFlag == 1 && !has_index) {
        findings::Report(d.pipe, c.cs, texts::kCommaWithoutIndexRegister, line, {A::Oprnd(c, line, k - 1)});
        return 1;
    }
    // There is no comma, yet text k+1 is present, so the line is reported for the missing comma.
    if (c.cs.ChFlag == 0 && A::Present(c, line, k + 1)) {
        findings::Report(d.pipe, c.cs, texts::kNoCommaBeforeIndexRegister, line, {View(x)});
        return 1;
    }
    if (!has_index) {
        A::SetWordKazu(c, line, 2);
        return 0;
    }
    // Example: "GR8" or "gr1" fails the form. After the invalid-register error, the full-width
    // space check, the doubled-comma finding (WP only) and the diagnosis all run on the same text,
    // and 1 is returned whatever they find.
    if (!IsIndexRegisterForm(View(x))) {
        findings::Report(d.pipe, c.cs, texts::kInvalidIndexRegister, line, {View(x)});
        d.zen_space_in_index(c.cs, View(x), line);
        if (d.index_reports_leading_comma && IsComma(CharAt(View(x), 0))) {
            findings::Report(d.pipe, c.cs, texts::kIndexAfterDoubledComma, line, {View(x)});
        }
        DiagnoseIndexText<A>(c, d, line, k);
        return 1;
    }
    const View reg = View(x).substr(0, 3);
    // Example: "GR3," gives reg "GR3" and number 3; the comma at position 3 draws the warning, and
    // word 1 gets 3 ORed in.
    const int number = static_cast<int>(reg[2] - typename A::Char('0'));
    A::SetOprnd(c, line, k, reg);
    // GR0 is refused after slot k has already been cut to "GR0".
    if (number == 0) {
        findings::Report(d.pipe, c.cs, texts::kGr0AsIndexRegister, line);
        return 1;
    }
    if (IsComma(CharAt(View(x), 3))) findings::Report(d.pipe, c.cs, texts::kUselessCommaAfterIndexRegister, line);
    A::SetOprnd(c, line, k + 1, View());
    A::SetWord1(c, line, A::Words(c, line).word1 | number);
    A::SetWordKazu(c, line, 2);
    return 0;
}

// The tests run independently, each adding to the count. GR8/GR9 is reported only when the text is
// exactly three characters, so "GR80" gets no such finding here.
template <class A>
int DiagnoseIndexText(const line_access::Ctx& c, const OperandDesc<typename A::Char>& d, std::int32_t line,
                      std::int32_t k)
{
    using View = typename A::View;
    const typename A::Text t(A::Oprnd(c, line, k));
    int found = 0;
    auto report = [&](const findings::Msg& msg) {
        findings::Report(d.pipe, c.cs, msg, line, {View(t)});
        ++found;
    };
    if (t.size() == 3 && StartsWithGr8Gr9(View(t))) report(texts::kGr8Gr9AsIndexRegister);
    if (!t.empty() && IsDigit(t.front())) report(texts::kIndexDigitFirst);
    if (HoldsLowercase(View(t))) report(texts::kIndexLowercase);
    return found;
}

#define OPERANDS_INSTANTIATE(A)                                                                                \
    template int CheckIndexRegister<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t,     \
                                       std::int32_t);                                                          \
    template int DiagnoseIndexText<A>(const line_access::Ctx&, const OperandDesc<A::Char>&, std::int32_t,      \
                                      std::int32_t);
OPERANDS_FOR_EACH_STORAGE(OPERANDS_INSTANTIATE)
#undef OPERANDS_INSTANTIATE

}  // namespace operands

// Each generated member runs CheckIndexRegister over its storage and description on the global
// context.
#define OPERANDS_DEFINE_INDEX_REGISTER(name, access, desc) \
    OPERANDS_DEFINE_LINE_K_MEMBER(CheckIndexRegister, name, access, desc)
OPERANDS_INDEX_REGISTER_MEMBERS(OPERANDS_DEFINE_INDEX_REGISTER)

#define OPERANDS_DEFINE_INDEX_DIAGNOSIS(name, access, desc) \
    OPERANDS_DEFINE_LINE_K_MEMBER(DiagnoseIndexText, name, access, desc)
OPERANDS_INDEX_DIAGNOSIS_MEMBERS(OPERANDS_DEFINE_INDEX_DIAGNOSIS)

#include "lexer/operand_field_normalising.h"

#include "model/casl_chars.h"
#include "lexer/opcode_words.h"
#include "lexer/operand_text_steps.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/text_utils_trim.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

namespace {

template <class C>
Text<C> Normalise(const LineDesc& d, View<C> op, View<C> field)
{
    Text<C> s;
    switch (OprndClassOf(op)) {
    case OprndClass::kNone:
        return Text<C>(field);
    case OprndClass::kSimple:
        s = CutAtSemiColn(field);
        s = AllTabsToSpace(View<C>(s));
        s = CollapseAllSpace(View<C>(s));
        if (d.comma_step_all_classes) s = RemoveSpaceAroundComma(View<C>(s));
        if (d.cut_at_blank_equal_after_apost) s = CutAtBlankEqualAfterApost(View<C>(s));
        break;
    case OprndClass::kDc:
        s = DelComAfterSemiColn(field);
        s = TabToSpaceOutsideApost(View<C>(s));
        s = CollapseSpaceBeforeApost(View<C>(s));
        s = RemoveSpaceAroundComma(View<C>(s));
        break;
    case OprndClass::kInstruction:
        s = DelComAfterSemiColn(field);
        s = TabToSpaceOutsideApost(View<C>(s));
        s = CollapseSpaceBeforeApost(View<C>(s));
        if (d.comma_step_all_classes) s = RemoveSpaceAroundComma(View<C>(s));
        if (d.cut_at_blank_equal_after_apost) s = CutAtBlankEqualAfterApost(View<C>(s));
        s = RemoveSpaceAfterFirstEqual(View<C>(s));
        break;
    }
    return Trim(View<C>(s));
}

}  // namespace

std::string NormaliseOprndField(const LineDesc& d, std::string_view op, std::string_view field)
{
    return Normalise(d, op, field);
}
std::u16string NormaliseOprndField(const LineDesc& d, std::u16string_view op, std::u16string_view field)
{
    return Normalise(d, op, field);
}

template <class A>
int TrimZenOprndCom(const Ctx& c, const LineDesc& d)
{
    for (std::int32_t j = 0; j < A::LineCount(c); ++j) {
        if (A::Opcode(c, j).empty() || A::Field(c, j).empty()) continue;
        A::SetField(c, j, Normalise(d, A::Opcode(c, j), A::Field(c, j)));
    }
    return 0;
}

template <class A>
int TrimOprndComStr(const Ctx& c, const LineDesc&, std::int32_t i)
{
    const LineRange r = ProgramLines<A>(c, i, EndLine::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        if (!A::Field(c, j).empty()) A::SetField(c, j, Trim(A::Field(c, j)));
    }
    return 0;
}

#define ORVANE_LEXER_INSTANTIATE(A)                                  \
    template int TrimZenOprndCom<A>(const Ctx&, const LineDesc&);    \
    template int TrimOprndComStr<A>(const Ctx&, const LineDesc&, std::int32_t);
ORVANE_FOR_RECORD_STORAGES(ORVANE_LEXER_INSTANTIATE)
#undef ORVANE_LEXER_INSTANTIATE

}  // namespace lexer

ORVANE_OPERAND_FIELD_FILE_MEMBERS(ORVANE_DEFINE_FILE_MEMBER)
ORVANE_OPERAND_FIELD_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)

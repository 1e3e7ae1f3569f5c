#include "lexer/operand_field_normalising.h"

#include "lexer/lexer_chars.h"
#include "lexer/opcode_words.h"
#include "lexer/operand_text_steps.h"
#include "model/basic_data.h"
#include "model/text_utils_trim.h"

namespace lexer {

namespace {

template <class C>
Text<C> TrimBoth(View<C> s)
{
    if constexpr (sizeof(C) == 1) {
        return TrimStrA(s);
    } else {
        return TrimStrW(s);
    }
}

}  // namespace

template <class Rec>
typename Rec::Text NormaliseOprndField(const LinePipe<Rec>& pipe, typename Rec::View op, typename Rec::View field)
{
    using C = typename Rec::Char;
    Text<C> s;
    switch (OprndClassOf(op)) {
    case OprndClass::kNone:
        return Text<C>(field);
    case OprndClass::kSimple:
        s = CutAtSemiColn(field);
        s = AllTabsToSpace(View<C>(s));
        s = CollapseAllSpace(View<C>(s));
        if (pipe.comma_step_all_classes) s = RemoveSpaceAroundComma(View<C>(s));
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
        if (pipe.comma_step_all_classes) s = RemoveSpaceAroundComma(View<C>(s));
        s = RemoveSpaceAfterFirstEqual(View<C>(s));
        break;
    }
    return TrimBoth(View<C>(s));
}

template <class Rec>
int TrimZenOprndCom(const LinePipe<Rec>& pipe, TBasicData& b)
{
    for (Rec& line : LinesOf<Rec>(b)) {
        if (line.OpText.empty() || line.OprndField.empty()) continue;
        line.OprndField = NormaliseOprndField(pipe, line.OpText, line.OprndField);
    }
    return 0;
}

template <class Rec>
int TrimOprndComStr(TBasicData& b, std::int32_t i)
{
    using C = typename Rec::Char;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        Rec& line = lines[static_cast<std::size_t>(j)];
        if (!line.OprndField.empty()) line.OprndField = TrimBoth(View<C>(line.OprndField));
    }
    return 0;
}

#define ORVANE_LEXER_INSTANTIATE(Rec)                                                                       \
    template Rec::Text NormaliseOprndField(const LinePipe<Rec>&, Rec::View, Rec::View);                    \
    template int TrimZenOprndCom(const LinePipe<Rec>&, TBasicData&);                                        \
    template int TrimOprndComStr<Rec>(TBasicData&, std::int32_t);
ORVANE_LEXER_INSTANTIATE(SrcDataA)
ORVANE_LEXER_INSTANTIATE(SrcDataW)
#undef ORVANE_LEXER_INSTANTIATE

}  // namespace lexer

int TrimZenOprndComNWCS(TBasicData& b) { return lexer::TrimZenOprndCom(lexer::kPipeNW, b); }
int TrimZenOprndComNWCS() { return TrimZenOprndComNWCS(*pBasicData); }
int TrimOprndComStrNW(TBasicData& b, std::int32_t i) { return lexer::TrimOprndComStr<SrcDataW>(b, i); }
int TrimOprndComStrNW(std::int32_t i) { return TrimOprndComStrNW(*pBasicData, i); }

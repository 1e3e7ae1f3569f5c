#include "lexer/operand_extraction.h"

#include "lexer/lexer_chars.h"
#include "lexer/opcode_words.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/text_utils_trim.h"

namespace lexer {

namespace {

inline constexpr std::array<std::string_view, 2> kOneOprndWords = {"POP", "DS"};

template <class C>
Text<C> TrimZen(View<C> s)
{
    if constexpr (sizeof(C) == 1) {
        return TrimZenStrA(s);
    } else {
        return TrimZenStrW(s);
    }
}

}  // namespace

template <class Rec>
int CopyOprndToCom(TBasicData& b, std::int32_t j)
{
    using C = typename Rec::Char;
    Rec* found = At(LinesOf<Rec>(b), j);
    if (found == nullptr) return 0;
    Rec& line = *found;
    if (!line.OprndField.empty() && line.ComText.empty()) line.ComText = TrimZen(View<C>(line.OprndField));
    return 0;
}

template <class Rec>
int ExtractAllOprnds(const LinePipe<Rec>&, TBasicData& b, TCorrectScode& cs, std::int32_t i,
                     DcOperandPreparation prepare_dc)
{
    using C = typename Rec::Char;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        Rec& line = lines[static_cast<std::size_t>(j)];
        const View<C> op(line.OpText);
        if (op.empty()) continue;
        if (IsOneOf(op, kJumpWords) || IsOneOf(op, kAdrCallWords)) {
            line.word_kazu = 2;
        } else if (EqualsAscii(op, "DC")) {
            if (prepare_dc != nullptr) prepare_dc(cs, j);
        } else if (IsOneOf(op, kOneOprndWords)) {
            CopyOprndToCom<Rec>(b, j);
            line.OprndKazu = 1;
            line.word_kazu = 1;
            line.Word2 = 0;
        } else if (IsOneOf(op, kNoOprndWords)) {
            CopyOprndToCom<Rec>(b, j);
            line.OprndKazu = 0;
            line.word_kazu = 1;
        } else if (EqualsAscii(op, "START")) {
            line.OprndKazu = 0;
            line.word_kazu = 1;
            line.Word1 = 0;
            line.Word2 = 0;
        }
        // LD .. CPL, IN and OUT: nothing here.
    }
    return 0;
}

template int CopyOprndToCom<SrcDataA>(TBasicData&, std::int32_t);
template int CopyOprndToCom<SrcDataW>(TBasicData&, std::int32_t);
template int ExtractAllOprnds(const LinePipe<SrcDataA>&, TBasicData&, TCorrectScode&, std::int32_t,
                              DcOperandPreparation);
template int ExtractAllOprnds(const LinePipe<SrcDataW>&, TBasicData&, TCorrectScode&, std::int32_t,
                              DcOperandPreparation);

}  // namespace lexer

int ExtractAllOprndsNWCS(TCorrectScode& cs, std::int32_t i, lexer::DcOperandPreparation prepare_dc)
{
    return lexer::ExtractAllOprnds(lexer::kPipeNW, *pBasicData, cs, i, prepare_dc);
}
int ExtractAllOprndsNWCS(std::int32_t i, lexer::DcOperandPreparation prepare_dc)
{
    return ExtractAllOprndsNWCS(*pCorrectScode, i, prepare_dc);
}
int ExtractAllOprndsNWPCS(TCorrectScode& cs, std::int32_t i, lexer::DcOperandPreparation prepare_dc)
{
    return lexer::ExtractAllOprnds(lexer::kPipeWP, *pBasicData, cs, i, prepare_dc);
}
int ExtractAllOprndsNWPCS(std::int32_t i, lexer::DcOperandPreparation prepare_dc)
{
    return ExtractAllOprndsNWPCS(*pCorrectScode, i, prepare_dc);
}
int CopyOprndToComNW(TBasicData& b, std::int32_t j) { return lexer::CopyOprndToCom<SrcDataW>(b, j); }
int CopyOprndToComNW(std::int32_t j) { return CopyOprndToComNW(*pBasicData, j); }
int CopyOprndToComNA(TBasicData& b, std::int32_t j) { return lexer::CopyOprndToCom<SrcDataA>(b, j); }
int CopyOprndToComNA(std::int32_t j) { return CopyOprndToComNA(*pBasicData, j); }

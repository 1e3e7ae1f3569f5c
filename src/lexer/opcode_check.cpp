#include "lexer/opcode_check.h"

#include "lexer/full_width_checks.h"
#include "lexer/lexer_chars.h"
#include "lexer/line_analysis_texts.h"
#include "lexer/opcode_words.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/message.h"
#include "model/text_utils_chars.h"

namespace lexer {

namespace {

using findings::Report;

// The full-width space service of the pipeline's width.
int ZenSpaceService(TCorrectScode& cs, std::string_view word, std::int32_t n)
{
    return AnalystZenKSpace20NA(cs, word, n);
}
int ZenSpaceService(TCorrectScode& cs, std::u16string_view word, std::int32_t n)
{
    return AnalystZenKSpace20NW(cs, word, n);
}

int LowerMoziPos(std::string_view word) { return DetLowerMoziPosA(word); }
int LowerMoziPos(std::u16string_view word) { return DetLowerMoziPosW(word); }

}  // namespace

template <class Rec>
int CkOpStr(const LinePipe<Rec>& pipe, TBasicData& b, TCorrectScode& cs, std::int32_t i)
{
    using C = typename Rec::Char;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kIncluded);
    for (std::int32_t n = r.first; n < r.end; ++n) {
        const Text<C> word = lines[static_cast<std::size_t>(n)].OpText;
        if (word.empty() || IsInstructionWord(View<C>(word))) continue;

        Report(pipe.out, cs, texts::kNotInstruction, n, {View<C>(word)});
        ZenSpaceService(cs, View<C>(word), n);
        if (FindZenSpace(View<C>(word)) != kNone) Report(pipe.out, cs, texts::kZenSpaceInOp, n);
        // The comment-mark finding counts once more here.
        if (RemoveNoOprndOpSemiColn(pipe, b, cs, n) != 0) ++cs.ErrorKazu;
        if (LowerMoziPos(View<C>(word)) > 0) Report(pipe.out, cs, texts::kLowercaseInOp, n, {View<C>(word)});
        AnalystOP(pipe, b, cs, n);
        return -cs.ErrorKazu;
    }
    return 0;
}

template <class Rec>
int RemoveNoOprndOpSemiColn(const LinePipe<Rec>& pipe, TBasicData& b, TCorrectScode& cs, std::int32_t n)
{
    using C = typename Rec::Char;
    const Rec* line = At(LinesOf<Rec>(b), n);
    if (line == nullptr) return 0;
    const View<C> op(line->OpText);
    for (std::string_view word : kNoOprndWords) {
        if (FindAscii(op, word) == kNone) continue;
        const std::string blank_form = " " + std::string(word) + ";";
        const std::string tab_form = "\t" + std::string(word) + ";";
        const View<C> raw(line->RawText);
        if (FindAscii(raw, blank_form) == kNone && FindAscii(raw, tab_form) == kNone) return 0;

        // The message quotes the form with the blank, whichever was found.
        Report(pipe.out, cs, texts::kNoOprndSemicolon, n, {std::string_view(blank_form)});
        return -1;
    }
    return 0;
}

template <class Rec>
bool AnalystOP(const LinePipe<Rec>& pipe, TBasicData& b, TCorrectScode& cs, std::int32_t n)
{
    const Rec* line = At(LinesOf<Rec>(b), n);
    if (line == nullptr || line->OpText.empty() || line->OpText.back() != typename Rec::Char(',')) return false;
    Report(pipe.out, cs, texts::kCommaAfterOp, n);
    return true;
}

template int CkOpStr(const LinePipe<SrcDataA>&, TBasicData&, TCorrectScode&, std::int32_t);
template int CkOpStr(const LinePipe<SrcDataW>&, TBasicData&, TCorrectScode&, std::int32_t);
template int RemoveNoOprndOpSemiColn(const LinePipe<SrcDataA>&, TBasicData&, TCorrectScode&, std::int32_t);
template int RemoveNoOprndOpSemiColn(const LinePipe<SrcDataW>&, TBasicData&, TCorrectScode&, std::int32_t);
template bool AnalystOP(const LinePipe<SrcDataA>&, TBasicData&, TCorrectScode&, std::int32_t);
template bool AnalystOP(const LinePipe<SrcDataW>&, TBasicData&, TCorrectScode&, std::int32_t);

}  // namespace lexer

// All wide pipelines print and file alike here; "WP" runs the same member.
int CkOpStrNWCS(TCorrectScode& cs, std::int32_t i) { return lexer::CkOpStr(lexer::kPipeNW, *pBasicData, cs, i); }
int CkOpStrNWCS(std::int32_t i) { return CkOpStrNWCS(*pCorrectScode, i); }
int RemoveNoOprndOpSemiColnNWCS(TCorrectScode& cs, std::int32_t n)
{
    return lexer::RemoveNoOprndOpSemiColn(lexer::kPipeNW, *pBasicData, cs, n);
}
int RemoveNoOprndOpSemiColnNWCS(std::int32_t n) { return RemoveNoOprndOpSemiColnNWCS(*pCorrectScode, n); }
bool AnalystOPNWCS(TCorrectScode& cs, std::int32_t n) { return lexer::AnalystOP(lexer::kPipeNW, *pBasicData, cs, n); }
bool AnalystOPNWCS(std::int32_t n) { return AnalystOPNWCS(*pCorrectScode, n); }

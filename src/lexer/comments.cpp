#include "lexer/comments.h"

#include <array>

#include "lexer/lexer_chars.h"
#include "lexer/line_analysis_texts.h"
#include "lexer/opcode_words.h"
#include "lexer/operand_text_steps.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/message.h"

namespace lexer {

namespace {

// "=+", "=-" or "=#" followed by a blank or a TAB.
inline constexpr std::array<std::string_view, 6> kSignThenWhite = {"=+ ", "=- ", "=# ", "=+\t", "=-\t", "=#\t"};

template <class C>
std::size_t CommentStartOutsideApost(View<C> s)
{
    bool inside = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsApost(s[i])) {
            if (i + 1 < s.size() && IsApost(s[i + 1])) {
                ++i;  // a doubled apostrophe leaves the flag alone
            } else {
                inside = !inside;
            }
        } else if (s[i] == C(';') && !inside) {
            return i;
        }
    }
    return kNone;
}

template <class Rec>
void SplitWorkAt(Rec& line, std::size_t semi)
{
    line.ComText = line.WorkText.substr(semi);
    line.WorkText.erase(semi);
}

}  // namespace

template <class Rec>
int CutComOutsideApost(TBasicData& b, std::int32_t i)
{
    using C = typename Rec::Char;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        Rec& line = lines[static_cast<std::size_t>(j)];
        const std::size_t semi = CommentStartOutsideApost(View<C>(line.WorkText));
        if (semi != kNone) line.WorkText.erase(semi);
    }
    return 0;
}

template <class Rec>
int SearchApostForNonCharConstOP(TBasicData& b, std::int32_t line_index)
{
    Rec* found = At(LinesOf<Rec>(b), line_index);
    if (found == nullptr) return 0;
    Rec& line = *found;
    const std::size_t semi = line.OprndField.find(typename Rec::Char(';'));
    if (semi == kNone) return 0;
    line.ComText = line.OprndField.substr(semi);
    line.OprndField.erase(semi);
    return 0;
}

template <class Rec>
int SearchApostInPrg(TBasicData& b, std::int32_t i)
{
    using C = typename Rec::Char;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        if (IsOneOf(View<C>(lines[static_cast<std::size_t>(j)].OpText), kNonCharConstWords)) {
            SearchApostForNonCharConstOP<Rec>(b, j);
        }
    }
    return 0;
}

template <class Rec>
int CopyOprndComStrToWork(TBasicData& b, std::int32_t i)
{
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        Rec& line = lines[static_cast<std::size_t>(j)];
        line.WorkText = line.OprndField;
    }
    return 0;
}

template <class Rec>
int Edit30c(const LinePipe<Rec>& pipe, TBasicData& b, TCorrectScode& cs, std::int32_t i)
{
    using C = typename Rec::Char;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        Rec& line = lines[static_cast<std::size_t>(j)];
        if (line.WorkText.empty()) continue;
        line.WorkText = RemoveSpaceAfterFirstEqual(View<C>(line.WorkText));
        const View<C> work(line.WorkText);
        bool found = false;
        for (std::string_view seq : kSignThenWhite) found = found || FindAscii(work, seq) != kNone;
        if (!found) continue;

        findings::Report(pipe.out, cs, texts::kSpaceAfterSign, j, {work});
        return -1;
    }
    return 0;
}

template <class Rec>
int SplitComAtSemicolon(const LinePipe<Rec>& pipe, TBasicData& b, std::int32_t i)
{
    using C = typename Rec::Char;
    std::vector<Rec>& lines = LinesOf<Rec>(b);
    const LineRange r = ProgramLines<Rec>(b, i, EndLineIs::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        Rec& line = lines[static_cast<std::size_t>(j)];
        const View<C> work(line.WorkText);
        const std::size_t semi = work.find(C(';'));
        if (semi == kNone) continue;
        const std::size_t first_apost = FirstApost(work);
        if (first_apost == kNone || semi < first_apost) {
            SplitWorkAt(line, semi);
            continue;
        }
        const std::size_t last_apost = LastApost(work);
        if (pipe.com_split == ComSplitRule::kLastSemicolonAfterLastApost) {
            const std::size_t last_semi = work.rfind(C(';'));
            if (last_apost < last_semi) SplitWorkAt(line, last_semi);
        } else {
            const bool only_one = work.find(C(';'), semi + 1) == kNone;
            if (only_one && semi > last_apost) SplitWorkAt(line, semi);
        }
    }
    return 0;
}

#define ORVANE_LEXER_INSTANTIATE(Rec)                                                      \
    template int CutComOutsideApost<Rec>(TBasicData&, std::int32_t);                       \
    template int SearchApostInPrg<Rec>(TBasicData&, std::int32_t);                         \
    template int SearchApostForNonCharConstOP<Rec>(TBasicData&, std::int32_t);             \
    template int CopyOprndComStrToWork<Rec>(TBasicData&, std::int32_t);                    \
    template int Edit30c(const LinePipe<Rec>&, TBasicData&, TCorrectScode&, std::int32_t); \
    template int SplitComAtSemicolon(const LinePipe<Rec>&, TBasicData&, std::int32_t);
ORVANE_LEXER_INSTANTIATE(SrcDataA)
ORVANE_LEXER_INSTANTIATE(SrcDataW)
#undef ORVANE_LEXER_INSTANTIATE

}  // namespace lexer

int CutComOutsideApostW(TBasicData& b, std::int32_t i) { return lexer::CutComOutsideApost<SrcDataW>(b, i); }
int CutComOutsideApostW(std::int32_t i) { return CutComOutsideApostW(*pBasicData, i); }
int SearchApostInPrgNW(TBasicData& b, std::int32_t i) { return lexer::SearchApostInPrg<SrcDataW>(b, i); }
int SearchApostInPrgNW(std::int32_t i) { return SearchApostInPrgNW(*pBasicData, i); }
int SearchApostForNonCharConstOP_NWCS(TCorrectScode&, std::int32_t line)
{
    return lexer::SearchApostForNonCharConstOP<SrcDataW>(*pBasicData, line);
}
int SearchApostForNonCharConstOP_NWCS(std::int32_t line) { return SearchApostForNonCharConstOP_NWCS(*pCorrectScode, line); }
int CopyOprndComStrToWorkNW(TBasicData& b, std::int32_t i) { return lexer::CopyOprndComStrToWork<SrcDataW>(b, i); }
int CopyOprndComStrToWorkNW(std::int32_t i) { return CopyOprndComStrToWorkNW(*pBasicData, i); }
int edit30cNWCS(TCorrectScode& cs, std::int32_t i) { return lexer::Edit30c(lexer::kPipeNW, *pBasicData, cs, i); }
int edit30cNWCS(std::int32_t i) { return edit30cNWCS(*pCorrectScode, i); }
int SplitComAtSemicolonNW(TBasicData& b, std::int32_t i) { return lexer::SplitComAtSemicolon(lexer::kPipeNW, b, i); }
int SplitComAtSemicolonNW(std::int32_t i) { return SplitComAtSemicolonNW(*pBasicData, i); }

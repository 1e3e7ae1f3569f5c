/*
 * Checks each opcode word of one program against the record instruction words and, at the first
 * unknown word, reports it along with its likely causes. CkOpStr runs the scan and calls
 * RemoveNoOprndOpSemiColn and AnalystOP on that one line. Every finding goes through Report into
 * the checker's counts.
 */
#include "lexer/opcode_check.h"

#include "lexer/full_width_checks.h"
#include "model/casl_chars.h"
#include "lexer/line_analysis_texts.h"
#include "lexer/opcode_words.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/message.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

using findings::Report;

template <class A>
int CkOpStr(const Ctx& c, const LineDesc& d, std::int32_t i)
{
    using C = typename A::Char;
    TCorrectScode& cs = c.cs;
    // kIncluded puts the END line in the range, so its opcode word is checked as well.
    const LineRange r = ProgramLines<A>(c, i, EndLine::kIncluded);
    for (std::int32_t n = r.first; n < r.end; ++n) {
        const Text<C> word(A::Opcode(c, n));
        // Empty words are passed over. The first unknown word ends the scan at the return below,
        // so later lines are not examined.
        if (word.empty() || IsInstructionWord(View<C>(word))) continue;

        Report(d.out, cs, texts::kNotInstruction, n, {View<C>(word)});
        ZenKSpace20Of(cs, View<C>(word), n);
        if (FindZenSpace(View<C>(word)) != kNone) Report(d.out, cs, texts::kZenSpaceInOp, n);
        // The comment-mark finding counts once more here.
        if (RemoveNoOprndOpSemiColn<A>(c, d, n) != 0) ++cs.ErrorKazu;
        if (FirstLowerPos(View<C>(word)) > 0) Report(d.out, cs, texts::kLowercaseInOp, n, {View<C>(word)});
        AnalystOP<A>(c, d, n);
        // This is the whole running count, so errors counted before this call also show in the
        // result.
        return -cs.ErrorKazu;
    }
    return 0;
}

template <class A>
int RemoveNoOprndOpSemiColn(const Ctx& c, const LineDesc& d, std::int32_t n)
{
    using C = typename A::Char;
    // An index with no line yields no finding.
    if (!A::HasLine(c, n)) return 0;
    const View<C> op = A::Opcode(c, n);
    for (const casl::Op no_operand : kNoOprndOps) {
        const std::string_view word = casl::Info(no_operand).name;
        // This is a search inside the word, so "RET;X" contains RET. Only the first listed word
        // found is tried, because both paths below return.
        if (FindAscii(op, word) == kNone) continue;
        const std::string blank_form = " " + std::string(word) + ";";
        const std::string tab_form = "\t" + std::string(word) + ";";
        const View<C> raw = A::Raw(c, n);
        // The raw line must show the word after a blank or TAB and directly before ';'. For
        // example, "  RET;x" holds " RET;". Otherwise 0 is returned without trying later words.
        if (FindAscii(raw, blank_form) == kNone && FindAscii(raw, tab_form) == kNone) return 0;

        // The message quotes the form with the blank, whichever was found.
        Report(d.out, c.cs, texts::kNoOprndSemicolon, n, {std::string_view(blank_form)});
        return -1;
    }
    return 0;
}

template <class A>
bool AnalystOP(const Ctx& c, const LineDesc& d, std::int32_t n)
{
    const auto op = A::Opcode(c, n);
    // An empty word has no last character, so it is rejected first.
    if (op.empty() || op.back() != typename A::Char(',')) return false;
    Report(d.out, c.cs, texts::kCommaAfterOp, n);
    return true;
}

#define ORVANE_LEXER_INSTANTIATE(A)                                                     \
    template int CkOpStr<A>(const Ctx&, const LineDesc&, std::int32_t);                 \
    template int RemoveNoOprndOpSemiColn<A>(const Ctx&, const LineDesc&, std::int32_t); \
    template bool AnalystOP<A>(const Ctx&, const LineDesc&, std::int32_t);
ORVANE_FOR_RECORD_STORAGES(ORVANE_LEXER_INSTANTIATE)
#undef ORVANE_LEXER_INSTANTIATE

}  // namespace lexer

// Binds each index member to its template over the global context, with the member's line_access
// storage and pipeline description.
ORVANE_OPCODE_CHECK_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)
#define ORVANE_DEFINE_OPCODE_COMMA_MEMBER(name, fn, access, desc) \
    bool name(std::int32_t n) { return fn<line_access::access>(line_access::Globals(), desc, n); }
ORVANE_OPCODE_COMMA_MEMBERS(ORVANE_DEFINE_OPCODE_COMMA_MEMBER)

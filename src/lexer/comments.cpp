/*
 * Separates trailing comments from each line's operand text and edits '=' operands, each step a
 * template over the storage accessors that walks the lines ProgramLines yields for i.
 * CutComOutsideApost drops the comment from the working text, and SplitComAtSemicolon moves it to
 * the comment text. SearchApostInPrg splits the field itself for opcodes holding no character
 * constant. CopyOprndComStrToWork refills the working text from the field. Every step returns 0,
 * except Edit30c's -1 after its finding.
 */
#include "lexer/comments.h"

#include <array>

#include "model/casl_chars.h"
#include "lexer/line_analysis_texts.h"
#include "lexer/opcode_words.h"
#include "lexer/operand_text_steps.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"
#include "model/message.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

namespace {

// "=+", "=-" or "=#" followed by a blank or a TAB.
inline constexpr std::array<std::string_view, 6> kSignThenWhite = {"=+ ", "=- ", "=# ", "=+\t", "=-\t", "=#\t"};

// Returns the index of the first ';' not inside a quote, or kNone. In "'A;B' ;C" the ';' at 2 lies
// between the apostrophes at 0 and 4, so 6 is returned. A pair of adjacent apostrophes is stepped
// over whether inside a quote or not.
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

// WorkText keeps what stands before `semi`; ComText takes the rest.
template <class A>
void SplitWorkAt(const Ctx& c, std::int32_t j, std::size_t semi)
{
    // Copied first: the views taken from it stay valid while the work record is rewritten, and the
    // comment, ';' included, is taken before the work text is shortened.
    const Text<typename A::Char> work(A::Work(c, j));
    A::SetComment(c, j, View<typename A::Char>(work).substr(semi));
    A::SetWork(c, j, View<typename A::Char>(work).substr(0, semi));
}

}  // namespace

// With com_cut_stops_at_apost only the part before the first apostrophe is searched, so "'A;B' ;C"
// keeps both semicolons; otherwise it is cut to "'A;B' ". The comment is discarded, not stored.
template <class A>
int CutComOutsideApost(const Ctx& c, const LineDesc& d, std::int32_t i)
{
    using C = typename A::Char;
    const LineRange r =
        ProgramLines<A>(c, i, d.com_cut_stops_at_apost ? EndLine::kIncluded : EndLine::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        const auto work = A::Work(c, j);
        std::size_t semi = kNone;
        if (d.com_cut_stops_at_apost) {
            const std::size_t stop = FirstApost(work);
            semi = work.substr(0, stop == kNone ? work.size() : stop).find(C(';'));
        } else {
            semi = CommentStartOutsideApost(work);
        }
        if (semi != kNone) A::SetWork(c, j, Text<C>(work.substr(0, semi)));
    }
    return 0;
}

// Cuts at the first ';' even inside apostrophes, moving it and what follows to the comment text; a
// field without ';' is left alone.
template <class A>
int SearchApostForNonCharConstOP(const Ctx& c, const LineDesc&, std::int32_t line)
{
    using C = typename A::Char;
    const Text<C> field(A::Field(c, line));
    const std::size_t semi = field.find(C(';'));
    if (semi == kNone) return 0;
    A::SetComment(c, line, View<C>(field).substr(semi));
    A::SetField(c, line, View<C>(field).substr(0, semi));
    return 0;
}

template <class A>
int SearchApostInPrg(const Ctx& c, const LineDesc& d, std::int32_t i)
{
    const LineRange r = ProgramLines<A>(c, i, EndLine::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        // Lines whose opcode RecordOp does not know are skipped.
        const casl::OpInfo* op = RecordOp(A::Opcode(c, j));
        if (op != nullptr && HoldsNoCharConstant(*op)) SearchApostForNonCharConstOP<A>(c, d, j);
    }
    return 0;
}

template <class A>
int CopyOprndComStrToWork(const Ctx& c, const LineDesc&, std::int32_t i)
{
    const LineRange r = ProgramLines<A>(c, i, EndLine::kExcluded);
    // The field is a record apart from the working text: copied straight.
    for (std::int32_t j = r.first; j < r.end; ++j) A::SetWork(c, j, A::Field(c, j));
    return 0;
}

template <class A>
int Edit30c(const Ctx& c, const LineDesc& d, std::int32_t i)
{
    using C = typename A::Char;
    const LineRange r = ProgramLines<A>(c, i, EndLine::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        if (A::Work(c, j).empty()) continue;
        // Both the edit and the sequences begin at an '=': a text without one
        // stays as it is and holds none of them.
        if (View<C>(A::Work(c, j)).find(C('=')) == kNone) continue;
        // The edited text is stored even when no sign sequence follows, so every line up to the
        // reported one is edited.
        const Text<C> work = RemoveSpaceAfterFirstEqual(A::Work(c, j));
        A::SetWork(c, j, work);
        bool found = false;
        for (std::string_view seq : kSignThenWhite) found = found || FindAscii(View<C>(work), seq) != kNone;
        if (!found) continue;

        // The first hit ends the walk with -1, and the lines after it keep their unedited text.
        findings::Report(d.out, c.cs, texts::kSpaceAfterSign, j, {View<C>(work)});
        return -1;
    }
    return 0;
}

template <class A>
int SplitComAtSemicolon(const Ctx& c, const LineDesc& d, std::int32_t i)
{
    using C = typename A::Char;
    const LineRange r = ProgramLines<A>(c, i, EndLine::kExcluded);
    for (std::int32_t j = r.first; j < r.end; ++j) {
        if (A::Work(c, j).find(C(';')) == kNone) continue;
        const Text<C> text(A::Work(c, j));
        const View<C> work(text);
        const std::size_t semi = work.find(C(';'));
        const std::size_t first_apost = FirstApost(work);
        if (first_apost == kNone || semi < first_apost) {
            SplitWorkAt<A>(c, j, semi);
            continue;
        }
        const std::size_t last_apost = LastApost(work);
        // Here the first ';' stands after an apostrophe. For "'A;B' ;C", with apostrophes at 0 and
        // 4 and semicolons at 2 and 6, the last-semicolon rule splits at 6. The other rule needs a
        // single ';' after the last apostrophe and leaves this line whole.
        if (d.com_split == ComSplitRule::kLastSemicolonAfterLastApost) {
            const std::size_t last_semi = work.rfind(C(';'));
            if (last_apost < last_semi) SplitWorkAt<A>(c, j, last_semi);
        } else {
            const bool only_one = work.find(C(';'), semi + 1) == kNone;
            if (only_one && semi > last_apost) SplitWorkAt<A>(c, j, semi);
        }
    }
    return 0;
}

// Instantiated for the record storages; CutComOutsideApost also for the char table.
#define ORVANE_LEXER_INSTANTIATE(A)                                                          \
    template int CutComOutsideApost<A>(const Ctx&, const LineDesc&, std::int32_t);           \
    template int SearchApostInPrg<A>(const Ctx&, const LineDesc&, std::int32_t);             \
    template int SearchApostForNonCharConstOP<A>(const Ctx&, const LineDesc&, std::int32_t); \
    template int CopyOprndComStrToWork<A>(const Ctx&, const LineDesc&, std::int32_t);        \
    template int Edit30c<A>(const Ctx&, const LineDesc&, std::int32_t);                      \
    template int SplitComAtSemicolon<A>(const Ctx&, const LineDesc&, std::int32_t);
ORVANE_FOR_RECORD_STORAGES(ORVANE_LEXER_INSTANTIATE)
#undef ORVANE_LEXER_INSTANTIATE
template int CutComOutsideApost<line_access::CharTable>(const Ctx&, const LineDesc&, std::int32_t);

}  // namespace lexer

ORVANE_COMMENT_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)

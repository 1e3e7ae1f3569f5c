/*
 * Checks for blanks written after a literal's sign, built once per line-access type by the member
 * macro at the end. CheckSignBlanks chooses its path from the descriptor. When edits_rows is set,
 * it rewrites the program's working rows through EditRows and returns 0. Otherwise it tests each
 * row with HasBlankAfterSign and reports only the first row that matches. Every finding goes to
 * the descriptor's pipeline under the one text kSignBlank.
 */
#include "constants/sign_blanks.h"

#include <algorithm>

#include "constants/literal_sign_texts.h"
#include "constants/constant_text.h"
#include "model/basic_data.h"
#include "model/correct_scode.h"

namespace constants {

const SignBlankDesc kSignBlankNarrow{.pipe = findings::kNA};
const SignBlankDesc kSignBlankWide{.pipe = findings::kNW};
// This is the only descriptor here with edits_rows set, so its member always takes the row-editing
// path and never returns -1.
const SignBlankDesc kSignBlankN{.pipe = findings::kNH, .edits_rows = true};

namespace {

// The signs of this step: "+", "-" and the hexadecimal mark "#".
template <class C>
constexpr bool IsSignOrHash(C c)
{
    return c == C('+') || c == C('-') || c == C('#');
}

// A sign followed by a blank or a TAB anywhere in the text, once the text has
// a sign that no apostrophe precedes.
template <class C>
bool HasBlankAfterSign(std::basic_string_view<C> t)
{
    const auto first_sign = std::find_if(t.begin(), t.end(), IsSignOrHash<C>);
    if (first_sign == t.end()) return false;
    const std::size_t apost = t.find(C('\''));
    // An apostrophe before the first sign lets the whole line pass. In "'A', + 1" the apostrophe
    // is at 0 and the sign at 5, so the "+ " that follows is never tested.
    if (apost != text::kNone && apost < static_cast<std::size_t>(first_sign - t.begin())) return false;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (IsSignOrHash(t[i]) && text::IsWhite(t[i + 1])) return true;
    }
    return false;
}

// The blanks and TABs right after position `at` go.
template <class C>
void DropWhiteAfter(std::basic_string<C>& row, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < row.size() && text::IsWhite(row[end])) ++end;
    // Only the run that starts at at+1 is erased. For "A= +1" with at 1, end stops at 3 and the
    // row becomes "A=+1".
    row.erase(at + 1, end - at - 1);
}

// The char table's passes over its code rows.
template <class A>
void EditRows(const line_access::Ctx& c, const SignBlankDesc& d, std::int32_t prg)
{
    using C = typename A::Char;
    using Text = std::basic_string<C>;
    const auto span = A::Program(c, prg);
    if (!span) return;
    const std::int32_t first = std::max(span->start, 0);
    // The rows stop before the program's DC/DS row when DefLine gives one; otherwise they run to
    // the program's end.
    const std::int32_t end = A::DefLine(c, prg).value_or(span->end);
    // Each pass reads every row again, finds its first '=' anew and writes the row back, so a
    // later pass sees the edits of the earlier ones.
    auto each_row = [&](auto&& edit) {
        for (std::int32_t l = first; l < end; ++l) {
            Text row(A::Work(c, l));
            edit(l, row, row.find(C('=')));
            A::SetWork(c, l, row);
        }
    };
    each_row([](std::int32_t, Text& row, std::size_t eq) {
        if (eq != text::kNone) DropWhiteAfter(row, eq);
    });
    // This pass relies on the first one. "= + 1" became "=+ 1" there, and here it becomes "=+1".
    each_row([](std::int32_t, Text& row, std::size_t eq) {
        if (eq != text::kNone && eq + 1 < row.size() && (row[eq + 1] == C('+') || row[eq + 1] == C('-'))) {
            DropWhiteAfter(row, eq + 1);
        }
    });
    each_row([&](std::int32_t l, Text& row, std::size_t eq) {
        // The row is only reported, never edited, and the pass goes on to the next row. "= # 1F"
        // reaches this check as "=# 1F" after the first pass.
        if (eq != text::kNone && eq + 2 < row.size() && row[eq + 1] == C('#') && row[eq + 2] == C(' ')) {
            findings::Report(d.pipe, c.cs, texts::kSignBlank, l, {std::basic_string_view<C>(row)});
        }
    });
    each_row([](std::int32_t, Text& row, std::size_t eq) {
        // Only the text before '=' is folded. A white character is skipped when the one before it
        // is white, so "A \t B=x" becomes "A B=x". With no '=', eq is npos and the whole row is
        // folded.
        const std::size_t stop = std::min(eq, row.size());
        Text out;
        for (std::size_t i = 0; i < stop; ++i) {
            if (text::IsWhite(row[i]) && i > 0 && text::IsWhite(row[i - 1])) continue;
            out += row[i];
        }
        out.append(row, stop, text::kNone);
        row = out;
    });
}

}  // namespace

template <class A>
int CheckSignBlanks(const line_access::Ctx& c, const SignBlankDesc& d, std::int32_t prg)
{
    if (d.edits_rows) {
        EditRows<A>(c, d, prg);
        return 0;
    }
    const auto span = A::Program(c, prg);
    // A program with no span runs no rows and returns 0.
    for (std::int32_t l = span ? span->start : 0; span && l < span->end; ++l) {
        const auto work = A::Work(c, l);
        if (!HasBlankAfterSign(work)) continue;
        findings::Report(d.pipe, c.cs, texts::kSignBlank, l, {work});
        return -1;
    }
    return 0;
}

}  // namespace constants

// Instantiates CheckSignBlanks for the access type of each listed member.
#define CONSTANTS_INSTANTIATE(name, fn, access, desc) \
    template int fn<line_access::access>(const line_access::Ctx&, const constants::SignBlankDesc&, std::int32_t);
CONSTANTS_SIGN_BLANK_MEMBERS(CONSTANTS_INSTANTIATE)
#undef CONSTANTS_INSTANTIATE
CONSTANTS_SIGN_BLANK_MEMBERS(ORVANE_DEFINE_INDEX_MEMBER)

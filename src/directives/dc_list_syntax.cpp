// The operand list of a DC line: one check of the list as a whole before it
// is split into its operands.
#include "directives/dc_ds_steps.h"
#include "directives/dc_list_syntax_msgs.h"
#include "directives/dc_text.h"

namespace directives {

template <class A>
int CheckDcOperandList(const Ctx& c, const DcDsPipe& p, std::int32_t line)
{
    if (!EqualsAscii(A::Opcode(c, line), "DC")) {
        findings::Report(p.pipe, c.cs, msg::kNotADcLine, line);
        return -1;
    }
    if (!A::HasStore(c, line, 0) || A::Oprnd(c, line, 0).empty()) {
        findings::Report(p.pipe, c.cs, msg::kDcOperandEmpty, line);
        return 1;
    }
    return CheckDcList<A>(c, p, line) > 0 ? 1 : 0;
}

// Rewrites the list without the blanks beside its commas, rule by rule at the
// read position; the first error ends the step before the split.
template <class A>
int CheckDcList(const Ctx& c, const DcDsPipe& p, std::int32_t line)
{
    using C = typename A::Char;
    using View = typename A::View;
    const typename A::Text written(A::Oprnd(c, line, 0));
    const View in(written);
    typename A::Text out;
    auto report = [&](const findings::Msg& m, View arg) { findings::Report(p.pipe, c.cs, m, line, {arg}); };

    std::size_t r = 0;
    while (r < in.size()) {
        const C ch = in[r];
        const C next = CharAt(in, r + 1);
        if (IsApost(ch)) {
            const std::size_t close = ClosingApost(in, r);
            const std::size_t end = close == kNone ? in.size() : close + 1;
            out.append(in.substr(r, end - r));
            r = end;
        } else if (ch == C(',') || (IsWhite(ch) && next == C(','))) {
            r += IsWhite(ch) ? 2 : 1;
            out += C(',');
            const std::size_t after_comma = r;
            while (r < in.size() && IsWhite(in[r])) ++r;
            if (CharAt(in, r) == C(',')) {
                report(r == after_comma ? msg::kDupCommaAdjacent : msg::kDupCommaSpaced, in);
                return 1;
            }
            if (r == in.size()) report(msg::kTrailingComma, in);
        } else if ((IsSign(ch) || ch == C('#')) && IsWhite(next)) {
            if (IsSign(ch)) {
                report(msg::kBlankAfterSign, in);
            } else {
                report(msg::kBlankAfterHexMark, in.substr(r));
            }
            return 1;
        } else if (IsWhite(ch) && p.blank_between_texts_is_error) {
            if (r + 1 < in.size()) {
                report(msg::kConstantOrComment, in.substr(r + 1));
                return 1;
            }
            ++r;  // a blank at the end goes
        } else {
            out += ch;
            ++r;
        }
    }
    A::SetOprnd(c, line, 0, out);
    return SplitDcOperands<A>(c, p, line) > 0 ? 1 : 0;
}

DIRECTIVES_INSTANTIATE_FOR_RECORDS(CheckDcOperandList)
DIRECTIVES_INSTANTIATE_FOR_RECORDS(CheckDcList)

}  // namespace directives

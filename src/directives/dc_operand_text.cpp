// The operand text of a DC or DS line, brought into the one form the list
// check, the DS count and the split rely on.
#include "directives/dc_ds_steps.h"
#include "directives/dc_operand_text_msgs.h"
#include "directives/dc_text.h"
#include "lexer/dc_text_functions.h"

namespace directives {

namespace {

// Outside character constants, a blank next to a comma goes (the blanks are
// folded already, so there is at most one on each side).
template <class C>
std::basic_string<C> DropBlanksAtCommas(std::basic_string_view<C> s)
{
    std::basic_string<C> out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const C ch = s[i];
        if (IsApost(ch)) {
            const std::size_t close = ClosingApost(s, i);
            const std::size_t end = close == kNone ? s.size() : close + 1;
            out.append(s.substr(i, end - i));
            i = end - 1;
        } else if (IsWhite(ch) && (CharAt(s, i + 1) == C(',') || (i > 0 && s[i - 1] == C(',')))) {
            continue;
        } else {
            out += ch;
        }
    }
    return out;
}

// True when every step below would leave the text as it is: no blank, TAB
// or ';' outside character constants, no NUL anywhere, and every constant
// closed and not empty. So stands nearly every operand text once these
// steps have run on it (they run on a line more than once).
template <class C>
bool PreparedAlready(std::basic_string_view<C> s)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        const C ch = s[i];
        if (IsApost(ch)) {
            const std::size_t close = ClosingApost(s, i);
            if (close == kNone || close == i + 1) return false;
            for (std::size_t k = i + 1; k < close; ++k) {
                if (s[k] == C(0)) return false;
            }
            i = close;
        } else if (IsWhite(ch) || ch == C(';') || ch == C(0)) {
            return false;
        }
    }
    return true;
}

}  // namespace

template <class A>
int PrepareDcDsOperandText(const Ctx& c, const DcDsPipe& p, std::int32_t line)
{
    using C = typename A::Char;
    using View = typename A::View;
    if (!A::HasStore(c, line, 0)) return 0;
    if (PreparedAlready(A::Oprnd(c, line, 0))) return 0;
    typename A::Text text(A::Oprnd(c, line, 0));
    lexer::CollapseSpaceOutsideApost(View(text), text);
    lexer::TermAtSemiColnOutsideApost(text);

    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsApost(text[i])) continue;
        const std::size_t close = ClosingApost(View(text), i);
        if (close == kNone) {
            A::SetOprnd(c, line, 0, text);
            findings::Report(p.pipe, c.cs, msg::kCharConstNotClosed, line, {View(text)});
            return 1;
        }
        if (close == i + 1) {
            findings::Report(p.pipe, c.cs, msg::kCharConstEmpty, line, {View(text)});
            text.erase(close + 1);  // what follows an empty constant goes
            break;
        }
        i = close;
    }
    A::SetOprnd(c, line, 0, DropBlanksAtCommas<C>(text));
    return 0;
}

DIRECTIVES_INSTANTIATE_FOR_RECORDS(PrepareDcDsOperandText)

}  // namespace directives

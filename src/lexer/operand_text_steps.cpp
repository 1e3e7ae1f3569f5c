/*
 * Normalising steps for an operand field, each building a new text from a view, instantiated for
 * narrow and wide characters. Several of them treat only positions before the first or after the
 * last apostrophe as outside quoted text, so blanks, tabs and semicolons between the apostrophes
 * survive them. AllTabsToSpace, CollapseAllSpace and CutAtSemiColn ignore quoting. The A/W
 * wrappers at the end expose some of the steps on std::string and std::u16string.
 */
#include "lexer/operand_text_steps.h"

#include "model/casl_chars.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

template <class C>
Text<C> DelComAfterSemiColn(View<C> s)
{
    const std::size_t semi = s.find(C(';'));
    if (semi == kNone) return Text<C>(s);
    const std::size_t first_apost = FirstApost(s);
    // With no apostrophe, or with a ';' before the first one, the comment starts at that ';': "A,B
    // ;C" gives "A,B ".
    if (first_apost == kNone || semi < first_apost) return Text<C>(s.substr(0, semi));
    // Otherwise the cut is at the first ';' behind the last apostrophe, or nowhere when there is
    // none: "='A;B' ;C" gives "='A;B' ".
    const std::size_t after = s.find(C(';'), LastApost(s) + 1);
    return Text<C>(s.substr(0, after));
}

template <class C>
Text<C> TabToSpaceOutsideApost(View<C> s)
{
    Text<C> out(s);
    const std::size_t first_apost = FirstApost(s);
    const std::size_t last_apost = LastApost(s);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == C('\t') && OutsideApostRange(i, first_apost, last_apost)) out[i] = C(' ');
    }
    return out;
}

template <class C>
Text<C> CollapseSpaceBeforeApost(View<C> s)
{
    const std::size_t first_apost = FirstApost(s);
    const std::size_t last_apost = LastApost(s);
    Text<C> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        // A run that starts outside quoted text becomes one blank, while blanks between the
        // apostrophes are copied one by one. A run begun before the first apostrophe cannot reach
        // into the quoted text, since the apostrophe ends the run.
        if (s[i] == C(' ') && OutsideApostRange(i, first_apost, last_apost)) {
            std::size_t end = i;
            while (end < s.size() && s[end] == C(' ')) ++end;
            out += C(' ');
            i = end;
            continue;
        }
        out += s[i++];
    }
    return out;
}

template <class C>
Text<C> CutAtSemiColn(View<C> s)
{
    // With no ';', find returns npos and substr keeps the whole text.
    return Text<C>(s.substr(0, s.find(C(';'))));
}

template <class C>
Text<C> RemoveSpaceAroundComma(View<C> s)
{
    const std::size_t first_apost = FirstApost(s);
    const std::size_t last_apost = LastApost(s);
    auto is_outside_comma = [&](std::size_t i) {
        // i may be one past the end when a run of blanks ends the text, hence the bound test.
        return i < s.size() && s[i] == C(',') && OutsideApostRange(i, first_apost, last_apost);
    };
    Text<C> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] != C(' ')) {
            out += s[i++];
            continue;
        }
        // A run of blanks goes entirely when a comma outside quoted text
        // touches it on either side.
        std::size_t end = i;
        while (end < s.size() && s[end] == C(' ')) ++end;
        // "A , B" drops both runs and gives "A,B"; in "'X , Y'" the comma is quoted, so its blanks
        // stay.
        const bool comma_before = i > 0 && is_outside_comma(i - 1);
        const bool comma_after = is_outside_comma(end);
        if (!comma_before && !comma_after) out.append(s.substr(i, end - i));
        i = end;
    }
    return out;
}

template <class C>
Text<C> AllTabsToSpace(View<C> s)
{
    Text<C> out(s);
    for (C& c : out) {
        if (c == C('\t')) c = C(' ');
    }
    return out;
}

template <class C>
Text<C> CollapseAllSpace(View<C> s)
{
    Text<C> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Every blank right after a kept blank is dropped, quoted or not, so a leading run still
        // leaves one blank.
        if (s[i] == C(' ') && !out.empty() && out.back() == C(' ')) continue;
        out += s[i];
    }
    return out;
}

template <class C>
Text<C> CutAtBlankEqualAfterApost(View<C> s)
{
    const std::size_t last_apost = LastApost(s);
    if (last_apost == kNone) return Text<C>(s);
    const C blank_equal[] = {C(' '), C('=')};
    // Searching only from just behind the last apostrophe keeps a " =" inside quoted text; npos
    // leaves the text whole. "='AB' =X" gives "='AB'".
    const std::size_t cut = s.find(View<C>(blank_equal, 2), last_apost + 1);
    return Text<C>(s.substr(0, cut));
}

template <class C>
Text<C> RemoveSpaceAfterFirstEqual(View<C> s)
{
    const std::size_t eq = s.find(C('='));
    if (eq == kNone) return Text<C>(s);
    const std::size_t first_apost = FirstApost(s);
    // An apostrophe before the '=' counts the '=' as quoted text, and nothing changes.
    if (first_apost != kNone && first_apost < eq) return Text<C>(s);
    std::size_t next = eq + 1;
    while (next < s.size() && IsWhite(s[next])) ++next;
    // When only white characters follow the '=', they and the '=' go, so "A= " gives "A";
    // otherwise "= 5" gives "=5".
    if (next == s.size()) return Text<C>(s.substr(0, eq));
    Text<C> out(s.substr(0, eq + 1));
    out.append(s.substr(next));
    return out;
}

#define ORVANE_LEXER_INSTANTIATE(C)                                \
    template Text<C> DelComAfterSemiColn(View<C>);                \
    template Text<C> TabToSpaceOutsideApost(View<C>);             \
    template Text<C> CollapseSpaceBeforeApost(View<C>);           \
    template Text<C> CutAtSemiColn(View<C>);                      \
    template Text<C> RemoveSpaceAroundComma(View<C>);             \
    template Text<C> AllTabsToSpace(View<C>);                     \
    template Text<C> CollapseAllSpace(View<C>);                   \
    template Text<C> CutAtBlankEqualAfterApost(View<C>);         \
    template Text<C> RemoveSpaceAfterFirstEqual(View<C>);
ORVANE_LEXER_INSTANTIATE(char)
ORVANE_LEXER_INSTANTIATE(char16_t)
#undef ORVANE_LEXER_INSTANTIATE

}  // namespace lexer

std::string DelComAfterSemiColnA(std::string_view s) { return lexer::DelComAfterSemiColn(s); }
std::u16string DelComAfterSemiColnW(std::u16string_view s) { return lexer::DelComAfterSemiColn(s); }
// These wrappers turn tabs into blanks on both sides of the quoted text, not only before it.
std::string TabToSpaceBeforeApostA(std::string_view s) { return lexer::TabToSpaceOutsideApost(s); }
std::u16string TabToSpaceBeforeApostW(std::u16string_view s) { return lexer::TabToSpaceOutsideApost(s); }
std::string CollapseSpaceBeforeApostA(std::string_view s) { return lexer::CollapseSpaceBeforeApost(s); }
std::u16string CollapseSpaceBeforeApostW(std::u16string_view s) { return lexer::CollapseSpaceBeforeApost(s); }
std::string CutAtSemiColnA(std::string_view s) { return lexer::CutAtSemiColn(s); }
std::u16string CutAtSemiColnW(std::u16string_view s) { return lexer::CutAtSemiColn(s); }
std::string RemoveSpaceAroundCommaA(std::string_view s) { return lexer::RemoveSpaceAroundComma(s); }
std::u16string RemoveSpaceAroundCommaW(std::u16string_view s) { return lexer::RemoveSpaceAroundComma(s); }

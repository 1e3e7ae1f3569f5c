/*
 * Narrow and wide entry points for tidying DC operands and literals, each written once as a
 * template over the character type and instantiated for char and char16_t. Every template first
 * limits its input to the text up to a NUL. TermAtSemiColnOutsideApost and
 * CollapseSpaceOutsideApost jump over closed quoted text with ClosingApost, so blanks and ';'
 * inside a constant are kept. RemoveSpaceAroundCommaToLite does not look at apostrophes and stops
 * editing at the first '='. The A and W wrappers pick the string type, and the comma wrappers work
 * on the global checker's scratch text.
 */
#include "lexer/dc_text_functions.h"

#include "model/casl_chars.h"
#include "model/correct_scode.h"

namespace lexer {

using namespace casl::chars;  // the character helpers of every check

template <class C>
int TermAtSemiColnOutsideApost(Text<C>& text)
{
    const View<C> s = UpToNul(View<C>(text));
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsApost(s[i])) {
            const std::size_t close = ClosingApost(s, i);
            // An unclosed constant ends the scan: the text stays as it is and its length is
            // returned, as when it holds no ';'.
            if (close == kNone) return static_cast<int>(s.size());
            // The loop's ++i resumes right behind the closing apostrophe: in "A,';',B;C" the
            // quoted ';' is skipped, the cut falls on index 7, leaving "A,';',B" and returning 8.
            i = close;
        } else if (s[i] == C(';')) {
            text.erase(i);
            return static_cast<int>(i + 1);
        }
    }
    return static_cast<int>(s.size());
}

template <class C>
int CollapseSpaceOutsideApost(View<C> src, Text<C>& dest)
{
    const View<C> s = UpToNul(src);
    // The output is built apart and moved into dest only at the end, so dest may be the src text
    // without the view changing under the loop.
    Text<C> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (IsWhite(s[i])) {
            // A whole run of blanks and TABs becomes one blank, e.g. "LD \t GR1" gives "LD GR1".
            out += C(' ');
            while (i < s.size() && IsWhite(s[i])) ++i;
        } else if (IsApost(s[i])) {
            const std::size_t close = ClosingApost(s, i);
            // The rest is copied verbatim; the returned output length is at least 1, since it
            // holds the apostrophe, which tells this case apart from the normal 0.
            if (close == kNone) {
                out.append(s.substr(i));
                dest = std::move(out);
                return static_cast<int>(dest.size());
            }
            out.append(s.substr(i, close - i + 1));
            i = close + 1;
        } else {
            out += s[i++];
        }
    }
    dest = std::move(out);
    return 0;
}

template <class C>
void RemoveSpaceAroundCommaToLite(Text<C>& text)
{
    const View<C> s = UpToNul(View<C>(text));
    Text<C> out;
    out.reserve(s.size());
    std::size_t r = 0;
    auto skip_white = [&] {
        while (r < s.size() && IsWhite(s[r])) ++r;
    };
    // Only the part before '=' is edited; from '=' on the text is appended unchanged below.
    while (r < s.size() && s[r] != C('=')) {
        const C c = s[r];
        const C c2 = CharAt(s, r + 1);
        // Only one white character before a comma goes: in "A  ,B" the first blank is copied and
        // the second is taken with the comma, giving "A ,B".
        if (IsWhite(c) && c2 == C(',')) {
            out += C(',');
            r += 2;
            skip_white();  // a white character behind the comma goes too
        } else if (c == C(',') && IsWhite(c2)) {
            out += C(',');
            ++r;
            skip_white();
        } else if (c == C(';')) {
            text = std::move(out);
            return;
        } else {
            out += c;
            ++r;
        }
    }
    out.append(s.substr(r));
    text = std::move(out);
}

// Explicit instantiations for the two text types that the wrappers below use.
template int TermAtSemiColnOutsideApost(Text<char>&);
template int TermAtSemiColnOutsideApost(Text<char16_t>&);
template int CollapseSpaceOutsideApost(View<char>, Text<char>&);
template int CollapseSpaceOutsideApost(View<char16_t>, Text<char16_t>&);
template void RemoveSpaceAroundCommaToLite(Text<char>&);
template void RemoveSpaceAroundCommaToLite(Text<char16_t>&);

}  // namespace lexer

int TermAtSemiColnOutsideApostA(std::string& text) { return lexer::TermAtSemiColnOutsideApost(text); }
int TermAtSemiColnOutsideApostW(std::u16string& text) { return lexer::TermAtSemiColnOutsideApost(text); }
int CollapseSpaceOutsideApostA(const std::string& src, std::string& dest)
{
    return lexer::CollapseSpaceOutsideApost(std::string_view(src), dest);
}
int CollapseSpaceOutsideApostW(const std::u16string& src, std::u16string& dest)
{
    return lexer::CollapseSpaceOutsideApost(std::u16string_view(src), dest);
}
int RemoveSpaceAroundCommaToLiteA()
{
    // When the scratch pointer is null the text is left alone and the result is still 0.
    if (pCorrectScode->chMoziH) lexer::RemoveSpaceAroundCommaToLite(*pCorrectScode->chMoziH);
    return 0;
}
int RemoveSpaceAroundCommaToLiteW()
{
    if (pCorrectScode->wchMoziH) lexer::RemoveSpaceAroundCommaToLite(*pCorrectScode->wchMoziH);
    return 0;
}

#pragma once
// Text steps of the operand-field normalising, each taking a text and giving
// the changed text. "Quoted" here is the first/last-apostrophe model: a
// position is outside quoted text when it stands before the first apostrophe
// (every position of a text without one) or after the last one.

#include <string>
#include <string_view>

namespace lexer {

template <class C>
std::basic_string<C> DelComAfterSemiColn(std::basic_string_view<C> s);
template <class C>
std::basic_string<C> TabToSpaceOutsideApost(std::basic_string_view<C> s);
template <class C>
std::basic_string<C> CollapseSpaceBeforeApost(std::basic_string_view<C> s);
template <class C>
std::basic_string<C> CutAtSemiColn(std::basic_string_view<C> s);
template <class C>
std::basic_string<C> RemoveSpaceAroundComma(std::basic_string_view<C> s);
// Every TAB becomes a blank; every run of blanks becomes one blank.
template <class C>
std::basic_string<C> AllTabsToSpace(std::basic_string_view<C> s);
template <class C>
std::basic_string<C> CollapseAllSpace(std::basic_string_view<C> s);
// Behind the last apostrophe, a blank followed by '=' ends the text: the
// blank and all behind it go. A text without apostrophe stays as it is.
template <class C>
std::basic_string<C> CutAtBlankEqualAfterApost(std::basic_string_view<C> s);
// The literal-figure edit of the first '=' (when no apostrophe stands before
// it): the white characters right behind it go; when nothing else follows,
// the '=' goes with them.
template <class C>
std::basic_string<C> RemoveSpaceAfterFirstEqual(std::basic_string_view<C> s);

}  // namespace lexer

// Quote-aware comment cut: at the first ';' when it stands before the first
// apostrophe; otherwise at the first ';' behind the last apostrophe (a ';'
// between the apostrophes stays).
std::string DelComAfterSemiColnA(std::string_view s);
std::u16string DelComAfterSemiColnW(std::u16string_view s);
// TABs before the first and after the last apostrophe become blanks.
std::string TabToSpaceBeforeApostA(std::string_view s);
std::u16string TabToSpaceBeforeApostW(std::u16string_view s);
// Runs of two or more blanks that start before the first or after the last
// apostrophe become one blank.
std::string CollapseSpaceBeforeApostA(std::string_view s);
std::u16string CollapseSpaceBeforeApostW(std::u16string_view s);
// The text before its first ';'.
std::string CutAtSemiColnA(std::string_view s);
std::u16string CutAtSemiColnW(std::u16string_view s);
// Blanks beside a comma outside quoted text are removed, runs included.
std::string RemoveSpaceAroundCommaA(std::string_view s);
std::u16string RemoveSpaceAroundCommaW(std::u16string_view s);

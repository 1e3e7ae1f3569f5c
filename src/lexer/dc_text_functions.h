#pragma once
// Text functions for DC operands and literals. A DC operand field, and the
// operand field of a line with a character literal, may hold quoted
// character constants in which blanks, commas and ';' are data. These
// functions tidy such a text and treat quoted text as opaque: a quoted text
// runs from an apostrophe to the next apostrophe that is not doubled ('' is
// one apostrophe of the data). None of them prints or counts anything.

#include <string>
#include <string_view>

class TCorrectScode;

namespace lexer {

template <class C>
int TermAtSemiColnOutsideApost(std::basic_string<C>& text);
template <class C>
int CollapseSpaceOutsideApost(std::basic_string_view<C> src, std::basic_string<C>& dest);
template <class C>
void RemoveSpaceAroundCommaToLite(std::basic_string<C>& text);

}  // namespace lexer

// Cuts the text at its first ';' outside quoted text. Returns the index of
// that ';' + 1, or the length of the text when it has none outside quoted
// text (also when it ends inside a quoted text, which then stays unchanged).
int TermAtSemiColnOutsideApostA(std::string& text);
int TermAtSemiColnOutsideApostW(std::u16string& text);

// dest := src with every run of white characters outside quoted text written
// as one blank. 0 when src ended normally; the length of the output when it
// ended inside a quoted text. src and dest may be the same text.
int CollapseSpaceOutsideApostA(const std::string& src, std::string& dest);
int CollapseSpaceOutsideApostW(const std::u16string& src, std::u16string& dest);

// On the checker's scratch text chMoziH / wchMoziH (nothing when it is
// absent): up to the first '=' the white character right before a comma and
// the white characters right behind it go, and a ';' ends the text; from the
// '=' on the text stays as it is. Returns 0.
int RemoveSpaceAroundCommaToLiteA();
int RemoveSpaceAroundCommaToLiteW();

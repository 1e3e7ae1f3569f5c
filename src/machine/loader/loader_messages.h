#pragma once
// The findings of the memory image. Every one is printed at once and filed
// as a message record in every mode, so that the loops that print the filed
// messages again after a failed link show them too. The program errors are
// English in both languages. The size check of the link prints the address
// pass's size messages (constants/address_pass/address_pass_texts.h).

#include "model/message.h"

namespace loader {

using findings::Counter;
using findings::Kind;
using findings::Msg;

// A character constant ({k1}: its index) that reached the image without
// characters. One console line; the record keeps the three texts apart.
inline constexpr Msg kEmptyCharConstant =
    Msg(Kind::Error)
        .Files(findings::kSetAll)
        .En("{head}{k1}: The size of the constant is zero, that is, the character constant is empty. {rec-br}"
            "One or more characters must be contained in a character constant. {rec-br}"
            "This instruction allocates a continuous area for the number of characters(> 0) in the character "
            "string.(Spec. of CASL2  2.3 (4) Character Constant）{br}")
        .Ja("{head}{k1}の文字列定数: サイズがゼロである。{rec-br}"
            "文字列定数は文字数は1以上でなければならない。{rec-br}"
            "文字列の文字数（＞０）分の連続した領域を確保する。（CASL2の仕様２．３（４）文字定数） {br}");

// A DC operand record whose tag ({1}) says nothing the image knows; {2} is
// the 1-based line number, {3} the operand's 0-based index.
inline constexpr Msg kStrangeDcTag =
    Msg(Kind::PrgError)
        .Counts(Counter::Error)
        .Files(findings::kSetAll)
        .Both("Prg. Error of else: {br}"
              "{1}{br}"
              "line={2}{br}"
              "a strange DataTypeStrFlag of vecOprndAtDC[{3}] = {1}{br}");

// The words laid for a line ({2}) are not the words it counts ({3}); {1}
// is the 1-based line number. The rest of the image keeps the addresses
// the address pass gave, so only this line is wrong.
inline constexpr Msg kLineWordsMismatch =
    Msg(Kind::PrgError)
        .Counts(Counter::Error)
        .Files(findings::kSetAll)
        .Both("Prg. Error: line={1}: {2} words of the line are laid into memory, "
              "but its word count is {3}. {br}");

// A word that would lie beyond the memory for programs ({1} the address,
// {2} the 1-based line number).
inline constexpr Msg kWordBeyondMemory =
    Msg(Kind::PrgError)
        .Counts(Counter::Error)
        .Files(findings::kSetAll)
        .Both("Prg. Error: line={2}: a word at the address {1} lies beyond the memory for programs. {br}");

}  // namespace loader

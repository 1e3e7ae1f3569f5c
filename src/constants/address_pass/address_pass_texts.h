#pragma once
// The findings of the address pass, the pipelines side by side: the narrow
// members ("NA", "AP"), the wide one ("NW") and the wide-pointer one ("WP",
// which alone files records).

#include "model/message.h"

namespace constants::texts {

using findings::Counter;
using findings::Kind;
using findings::kSetAll;
using findings::kSetNarrow;
using findings::kSetWP;
using findings::Msg;

// An opcode with a word count that the pass does not know. {1} the opcode,
// {2} the line index, {3} the word count.
inline constexpr Msg kUnknownOpcode =
    Msg(Kind::Error)
        .Files(kSetWP)
        .En("{s1}{rec-head}{head}{q1} is not an op code defined in casl2. {br}")
        .Ja("{s1}{rec-head}{head}{q1} に該当する命令がない。word_kazu[{2}]={3}{br}")
        .Ja(kSetWP, "{s1}{rec-head}{head}{br}{q1} に該当する命令がない。{br}word_kazu[{2}]={3}{br}");

// A line holding more than one literal record: a fault of the assembler.
// {1} the count, {2} the program number, {n3} the line.
inline constexpr Msg kLiteralCount =
    Msg(Kind::PrgError)
        .Counts(Counter::Error)
        .Files(kSetWP)
        .Both("Prg. Error: vecsizeLiteConst={1}{br}It is expected to be 1.{br}(PrgNr+1, line+1)=({2}, {n3}{br}")
        .Both(kSetWP, "Prg. Error: vecsizeLiteConst={1}{br}It is expected to be 1.(PrgNr+1, line+1)=({2}, {n3}{br}");

// The programs need more memory than they may use: English in both
// languages, on the wide console and filed in every pipeline (the link's
// size check prints the same texts). {1} the words needed.
inline constexpr Msg kSizeAbove16Bits =
    Msg(Kind::Error)
        .Files(kSetAll)
        .Both("{wide}Error : : Your program needs {1} words in memory. {br}"
              "More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. {br}")
        .Both(kSetNarrow,
              "{wide}Error : : Your program needs {1} words in memory. {br}"
              "The comet2 is a 16-bit machine. So it has 65536 words in all. {br}"
              "More than 65535 words cannot be reserved, because the come2 is a 16-bit machine. {br}");
inline constexpr Msg kSizeAboveStack =
    Msg(Kind::Error)
        .Files(kSetAll)
        .Both("{wide}Error : : Your program needs {1} words in memory. {br}"
              "The comet2 is a 16-bit machine. So it has 65536 words in all. {br}"
              "More than 65035 words cannot be reserved, because 500 words has been prereserved for Stack Area in "
              "comet2. {br}");

}  // namespace constants::texts

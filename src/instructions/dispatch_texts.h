#pragma once
// The walk's own finding: an opcode that no row of the routing matches,
// which means that the word lists of line analysis and of the walk
// disagree. Printed in the checker's language with the error prefix, it
// counts as an error; "WP" files it as a program error without lines.

#include "instructions/instruction_texts_common.h"

namespace instructions::texts {

// {1}: the opcode.
inline constexpr Msg kUnknownOpcode =
    Msg(Kind::PrgError)
        .Counts(Counter::Error)
        .Files(kSetWP)
        .Ja("{rec-off}{s1}Prg. Error: エラー： {line}: {q1} に該当する命令がない。{br}")
        .En("{rec-off}{s1}Prg. Error: Error : {line}{q1} is not an instruction of casl2. {br}")
        .En(kSetAP, "{rec-off}{s1}Prg. Error: Error : {line}{q1} is not a registred instruction of casl2. {br}");

}  // namespace instructions::texts

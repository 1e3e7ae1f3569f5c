#pragma once
// The walk's own finding: an opcode that no row of the routing matches,
// which means that the word lists of line analysis and of the walk
// disagree. Printed in the checker's language with the error prefix, it
// counts as an error; "WP" files it as a program error without lines.

#include "instructions/instruction_pipes.h"
#include "model/message.h"

namespace instructions::texts {

using findings::Kind;
using findings::Msg;

// {1}: the opcode.
inline constexpr Msg kUnknownOpcode =
    Msg(Kind::PrgError)
        .Counts(findings::Counter::Error)
        .Files(findings::kSetWP)
        .Ja("{rec-off}{s1}Prg. Error: エラー： {line}: {q1} に該当する命令がない。{br}")
        .En("{rec-off}{s1}Prg. Error: Error : {line}{q1} is not an instruction of casl2. {br}")
        .En(findings::kSetAP, "{rec-off}{s1}Prg. Error: Error : {line}{q1} is not a registred instruction of casl2. {br}");

}  // namespace instructions::texts

#pragma once
// The findings of the char table's opcode analysis and walk (AnalystOP,
// OpCk). {1} the opcode (or the label) as the row holds it, {q1} quoted.

#include "model/message.h"

namespace instructions::texts {

using findings::Counter;
using findings::Kind;
using findings::Msg;

// 1: a word longer than five characters (the row holds its first six).
inline constexpr Msg kOpTooLongN =
    Msg(Kind::Error)
        .Ja("{head}5 文字を超える演算子は存在しない。{q1} {br}")
        .En("{head}{q1}: There does not exist any operator which consists of more than 5 characters. {br}");

// 2 to 5 are the findings of the opcode word check of line analysis
// (lexer/line_analysis_texts.h), in their char-table variants.

// 6: a row other than DC or DS after the first DC or DS row.
inline constexpr Msg kNotDcDsInTailN =
    Msg(Kind::Error)
        .Ja("{head}DC と DS の 非実行文は、ソースコードを読みやすくするために、 "
            "END アセンブラ命令の直前にまとめて記述する（独自仕様）。 "
            "Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。{br}")
        .En("{head}Both DC and DS are assembler instructions. They should be described between all the machine "
            "instructions and END assembler instruction. (Spec. of orvane) It improves readability of the source "
            "codes. {br}");

// 7: a label without an instruction; {q1} the label.
inline constexpr Msg kLabelWithoutOpN =
    Msg(Kind::Error)
        .Ja("{head}: {q1}; ラベルはあるが命令語の記述がない。ラベルと共に命令語の記述が必要です。{br}")
        .En("{head}{q1}: An instruction code is expected at the right side of the label. {br}");

// 8: a word the walk has no check for.
inline constexpr Msg kOpNotDispatchedN = Msg(Kind::Error)
                                             .Ja("{head}: {q1} に該当する命令がない。{br}")
                                             .En("{head}{q1} is not an instruction of casl2. {br}");

}  // namespace instructions::texts

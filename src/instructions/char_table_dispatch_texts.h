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

// 2: a word that is no instruction; it counts one error, whatever 3 and 4
// add to it.
inline constexpr Msg kOpUnknownN =
    Msg(Kind::Error)
        .Ja("{head}: {br}{q1} は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。{br}"
            " 正しい 命令語 の記述が必要です。 {br}")
        .En("{head}{br}{q1}' is neither an assembler, machine, nor macro instruction. {br}"
            "A valid instruction code is expected. {br}");

// 3: the word is an instruction without operands with ';' right behind it.
inline constexpr Msg kOpSemicolonHintN =
    Msg(Kind::Error)
        .Counts(Counter::None)
        .Ja("オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する"
            "コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要です。"
            "例：  RPUSH ;GR1-GR7\u3000の内容をスタックへ格納 (正）{br}"
            "例：  RPUSH;GR1-GR7\u3000の内容をスタックへ格納 (誤）{br}"
            "仕様２．１（４）表の３行目{br}")
        .En("These opcodes such as NOP, RPUSH, RPOP, RET, END do not take any operand. "
            "One space or more are expected between the opcode and a comment mark(;).{br}"
            "Example 1: RPUSH ;Comments (Good){br}"
            "Example 2: RPUSH;Comments  (Error){br}"
            "Spec. 2. 1, Table (4) Row 3.{br}");

// 4: a lowercase letter in the word (part of the error of 2).
inline constexpr Msg kOpLowercaseN = Msg(Kind::Error)
                                         .Counts(Counter::None)
                                         .Ja("{head}: 演算子 {1} の中に小文字がある。{br}")
                                         .En("{head}There is a small letter in {1}. {br}");

// 5: a comma right behind the word; the line stays open.
inline constexpr Msg kOpCommaN =
    Msg(Kind::Error)
        .Ja("{head}演算子の右は空白にする。コンマは不要です。 ")
        .En("{head}A space is expected at the right side of the opcode. A comma is of no use. ");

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

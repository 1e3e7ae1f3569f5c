#pragma once
// The findings of the register comma and register-as-address tests. The
// narrow pipelines write the head from the checker's own prefix table
// ("エラー ", "警告 ", "行目 ", "Error: ", "Warning: ", "line= "); the wide
// ones use the common head. Argument 1: the line index; argument 2: the
// register without its comma, or the mnemonic.

#include "instructions/operands/operand_texts_common.h"

namespace operands::texts {

inline constexpr Msg kMissingCommaAfterRegister =
    kUnfiledError
        .Ja("エラー {n1}行目 {2} の右にコンマが必要！{br}")
        .En("Error: line= {n1}: A comma is expected at the right side of {2}. {br}")
        .Ja(kSetWide, "{head}{2} の右にコンマが必要！{br}")
        .En(kSetWide, "{head}A comma is expected at the right side of {2}. {br}");

inline constexpr Msg kUselessCommaAfterPopRegister =
    kUnfiledWarning
        .Ja("警告 {n1}行目 {2} の右にコンマは不要です。{br}")
        .En("Warning: line= {n1}: A comma at the right side of {2} is of no use. {br}")
        .Ja(kSetWide, "{head}{2} の右にコンマは不要です。{br}")
        .En(kSetWide, "{head}A comma at the right side of {2} is of no use. {br}");

inline constexpr Msg kRegisterAsAddress =
    kUnfiledError
        .Ja("エラー {n1}行目 {2} は一つめオペランドとしてレジスタ名をとらない。アドレス定数をオペランドとする。{br}")
        .En("Error: line= {n1}: The opcode {2} does not take a general register "
            "but an address constant as the first operand.  {br}")
        .Ja(kSetNW, "{head}{2} は一つめオペランドとしてレジスタ名をとらない。アドレス定数をオペランドとする。{br}")
        .En(kSetNW,
            "{head}The opcode {2} does not take a general register "
            "but an address constant as the first operand.  {br}")
        .Ja(kSetWP,
            "{head}{2} は第一オペランドとしてレジスタ名をとらない。{br}"
            "アドレス定数を第一オペランドとする。（COMET2の仕様 1.2）{br}")
        .En(kSetWP,
            "{head}{br}"
            "The 1st operand of {2} is an address constant. (Spec. of COMET2  1.2){br}"
            "The opcode {2} does not take a general register as the 1st operand.{br}");

}  // namespace operands::texts

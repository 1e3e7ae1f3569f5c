#pragma once
// The findings of the IN/OUT check at dispatch, with the texts of every
// pipeline. The char table ends neither with a line end; "NaW"/"NWW" print
// them through the narrow door.

#include "instructions/instruction_texts_common.h"

namespace instructions::texts {

// No comma after the first operand of IN or OUT (or no first operand).
inline constexpr Msg kInOutCommaExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}マクロ命令の１番目のオペランドの右にコンマが必要です。　"
            "IN と OUT のマクロ命令はオペランドを2つとる。{br}")
        .Ja(kSetNW,
            "{narrow}{head}マクロ命令の１番目のオペランドの右にコンマが必要です。　"
            "IN と OUT のマクロ命令はオペランドを2つとる。{br}")
        .Ja(kSetNH,
            "{head}マクロ命令の１番目のオペランドの右にコンマが必要です。　"
            "IN と OUT のマクロ命令はオペランドを2つとる。")
        .En("{head}A comma is expected at the right side of the first operand. "
            "Each of the IN and OUT macro instructions takes two operands. {br}")
        .En(kSetNW,
            "{narrow}{head}A comma is expected at the right side of the first operand. "
            "Each of the IN and OUT macro instructions takes two operands. {br}")
        .En(kSetNH,
            "{head}A comma is expected at the right side of the first operand. "
            "Each of the IN and OUT macro instructions takes two operands. ");

// A comma after the second operand of IN or OUT.
inline constexpr Msg kInOutUselessComma =
    Msg(Kind::Warning)
        .Files(kNoRecords)
        .Ja("{head}二つ目のオペランドの右のコンマは不要です。空白が適切です。 {br}")
        .Ja(kSetNW, "{narrow}{head}二つ目のオペランドの右のコンマは不要です。空白が適切です。 {br}")
        .Ja(kSetNH, "{head}二つ目のオペランドの右のコンマは不要です。空白が適切です。 ")
        .En("{head}A comma at the right side of the second operand "
            "is of no use.  It should be deleted. {br}")
        .En(kSetNW,
            "{narrow}{head}A comma at the right side of the second operand "
            "is of no use.  It should be deleted. {br}")
        .En(kSetNH,
            "{head}A comma at the right side of the second operand "
            "is of no use.  It should be deleted. ")
        .En(kSetWP,
            "{head}A comma is of no use at the right side of the second operand. "
            "It should be deleted. {br}");

}  // namespace instructions::texts

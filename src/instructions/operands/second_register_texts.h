#pragma once
// The findings of the second-register check. "NaW"/"NWW" file records of
// the kind and the line only, except for the first comma warning; "WP"
// files full records; the narrow pipelines file none.

#include "instructions/operands/operand_texts_common.h"
#include "model/msg_list.h"

namespace operands::texts {

// Case 1: a blank after GRn, then a comma: the rest is a comment. Printed
// with the memo prefix and counted in the fourth counter; filed as a note.
inline constexpr Msg kCommentAfterSecondRegister =
    Msg(Kind::Memo)
        .RecordKind(kMsgKindNote)
        .FilesKindAndLineOnly(kSetNW)
        .Ja("{head}２つ目のレジスターの右に空白があれば以降はコメントとみなされる。{br}")
        .En("{head}When there is a space at the right side of the 2nd operand register, "
            "the following in the line is regarded as a comment. {br}");

// Case 2: a comma after GRn and nothing after it in the line. The wide
// records hold the sentences one a line.
inline constexpr Msg kCommaAfterSecondRegister =
    Msg(Kind::Warning)
        .Ja("{head}２つ目のレジスターの右にコンマは不要です。{br}"
            "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。{br}"
            "空白以降はコメントとなる。 {br}")
        .Ja(kSetNA,
            "{head}２つ目のレジスターの右にコンマは不要です。"
            "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。"
            "空白以降はコメントとなる。 {br}")
        .Ja(kSetNW,
            "{head}２つ目のレジスターの右のコンマは不要です。{br}"
            "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。{rec-br}"
            "空白以降はコメントとなる。 {br}")
        .En("{head}A comma is of no use at the right side of the 2nd operand register. {br}"
            "The comma should be deleted or replaced with a space or semicolon.{br}"
            "{br}")
        .En(kSetNH,
            "{head}A comma is of no use at the right side of the 2nd operand register. {br}"
            "The comma should be deleted or replaced with a space or semicolon.{br}")
        .En(kSetAP,
            "{head}{br}"
            "A comma is of no use at the right side of the 2nd operand register. {br}"
            "The comma should be deleted or replace with a space or semicolon.{br}"
            "{br}")
        .En(kSetWP,
            "{head}A comma is of no use at the right side of the 2nd operand register. {br}"
            "The comma should be deleted or replaced a space or a semicolon.{br}");

// Case 3: a comma after GRn and a third operand, which is dropped. The "WP"
// record joins the printed lines in pairs.
inline constexpr Msg kThirdOperandAfterSecondRegister =
    Msg(Kind::Warning)
        .FilesKindAndLineOnly(kSetNW)
        .Ja("{head}２つ目のレジスターの右にコンマは不要です。{br}"
            "コンマがあるとオペランドがさらに続くと読める。{br}"
            "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。{br}"
            "空白以降はコメントとなる。 {br}")
        .Ja(kSetNH,
            "{head}２つ目のレジスターの右にコンマは不要です。"
            "コンマがあるとオペランドがさらに続くと読める。"
            "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。"
            "空白以降はコメントとなる。 {br}")
        .Ja(kSetNW,
            "{head}２つ目のレジスターの右にコンマは不要である。{br}"
            "コンマがあるとオペランドがさらに続くと読める。{br}"
            "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。{br}"
            "空白以降はコメントとなる。 {br}")
        .Ja(kSetWP,
            "{head}２つ目のレジスターの右にコンマは不要です。{br-joined}"
            "コンマがあるとオペランドがさらに続くと読める。{br}"
            "２つ目のレジスターの右には空白又はセミコロンの記述が適正です。{br-joined}"
            "空白以降はコメントとなる。 {br}")
        .En("{head}The comma is of no use at the right side of the 2nd operand register. {br}"
            "The comma should be deleted or replaced with a space or semicolon.{br}")
        .En(kSetNH,
            "{head}The comma is of no use at the right side of the 2nd operand register. {br}"
            "The comma should be deleted or replace with a space or semicolon.{br}"
            "{br}")
        .En(kSetAP,
            "{head}The comma is of no use at the right side of the 2nd operand register. {br}"
            "The comma should be deleted or replace with a space or semicolon.{br}")
        .En(kSetNW,
            "{head}The comma is of no use at the right side of the 2nd operand register. {br}"
            "The comma should be deleted or replaced with a space or semicolon. {br}")
        .En(kSetWP,
            "{head}The comma is of no use at the right side of the 2nd operand register. {br-joined}"
            "The comma should be deleted or replaced with a space or semicolon.{br}"
            "{br}");

// Case 5: GRn followed by anything else. 1: the operand text. The "WP"
// record holds the sentence, with the quoted operand as its subject.
inline constexpr Msg kInvalidSecondRegister =
    Msg(Kind::Error)
        .FilesKindAndLineOnly(kSetNW)
        .Ja("{prefix}{s1}{rec-off}{q1}{rec-on}{line}レジスタ名 (GR0 - GR7) が正しくない。{br}")
        .Ja(kSetNH, "{head}レジスタ名 (GR0 - GR7) が正しくない。{br}")
        .Ja(kSetAP, "{prefix}{q1}{line}レジスタ名 (GR0 - GR7) が正しくない。{br}{br}")
        .En("{prefix}{s1}{rec-off}{q1}{rec-on}{line}A valid general register name is expected. {br}")
        .En(kSetNH, "{head}A valid general register name is expected. {br}")
        .En(kSetAP, "{prefix}{q1}{line}A valid general register name is expected. {br}{br}")
        .En(kSetNA, "{prefix}{q1}{line}{br}A valid general register name is required. {br}");

}  // namespace operands::texts

#pragma once
// The finding of the no-operand check, with the texts of every pipeline.

#include "instructions/instruction_texts_common.h"

namespace instructions::texts {

// Text after NOP, RET or END (and after RPUSH or RPOP). {1}: the line's
// first operand. The wide pipelines print only the quoted operand through
// their wide door.
inline constexpr Msg kOperandOfNoOperandWord =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}{q1}オペランドをとらない命令（NOP, RET, END）の右のコメントには"
            "必ず一個の空白とセミコロン（；）が必要。 {br}"
            "例： RET ;コメント (仕様２．１の（４）)   {br}")
        .Ja(kSetWide,
            "{narrow}{head}{wide}{q1}{narrow}オペランドをとらない命令（NOP, RET, END）の右のコメントには"
            "必ず一個の空白とセミコロン（；）が必要。 {br}"
            "例： RET ;コメント (仕様２．１の（４）)   {br}")
        .En("{head}{q1}NOP, RET, and END do not take any operand. "
            "One space and a comment mark(;) are expected "
            "between the instruction code and a comment description. {br}"
            "Good Example: RET ;Comment "
            "(Spec. of CASL2 2.1 (4)) {br}")
        .En(kSetWide,
            "{narrow}{head}{wide}{q1}{narrow}NOP, RET, and END do not take any operand. "
            "One space and a comment mark(;) are expected "
            "between the instruction code and a comment description. {br}"
            "Good Example: RET ;Comment "
            "(Spec. of CASL2 2.1 (4)) {br}");

}  // namespace instructions::texts

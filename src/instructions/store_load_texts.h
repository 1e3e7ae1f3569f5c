#pragma once
// The findings of ST and LAD, of GR8/GR9 written as LAD's address, and the
// explanation of an r1,r2 form of an address-only instruction, with the
// texts of every pipeline.

#include "instructions/instruction_texts_common.h"

namespace instructions::texts {

// ST or LAD without a second operand.
inline constexpr Msg kStoreAddressExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}ストア ST 先を示す記述が必要。{br}")
        .En("{head}The 2nd operand is expected for the ST instruction. {br}");

inline constexpr Msg kLoadAddressExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}LAD するアドレスを示す記述が必要。{br}")
        .En("{head}The 2nd operand of LAD is expected. {br}");

// GR8 or GR9 as LAD's address: a label, not a register. {1}: the operand.
inline constexpr Msg kRegisterLikeLabel =
    Msg(Kind::Warning)
        .Files(kNoRecords)
        .Ja("{head}{1}  "
            "レジスタは GR0-GR7 の８個である。 "
            "CASL2 には GR8-GR9 のレジスタは無い。 "
            "GR0-GR7 は予約語だが、GR8-GR9 は予約語ではない。 "
            "GR8-GR9 の記述はラベルとみなされる。  "
            "混乱をさけるため GR8-GR9 をラベルとして使わないほうがよい。（推奨） {br}")
        .En("{head}{1} : "
            "The comet2 has eight general registers of GR0-GR7. "
            "Neither GR8 nor GR9 is a general register of comet2. "
            "GR0-GR7 are reserved words, but GR8-GR9 are not reserved ones. "
            "A description of GR8 or GR9 is regarded as a label. "
            "Using GR8-GR9 as a label would decrease readability "
            "of the source codes.  It would be better for you "
            "not to use GR8 or GR9 as a label. (Recommended) {br}")
        .En(kSetNW,
            "{head}{1} : "
            "The comet2 has eight general registers of GR0-GR7. "
            "Neither GR8 nor GR9 a general register of comet2 is. "
            "GR0-GR7 are reserved words, but GR8-GR9 are not reserved ones. "
            "A description of GR8 or GR9 is regarded as a label. "
            "Using GR8-GR9 as a label would decrease readability "
            "of the source codes.  It would be better for you "
            "not to use GR8 or GR9 as a label. (Recommended) {br}");

// A register as the second operand of ST, LAD or a shift. {1}: the opcode.
// It prints only: the caller counts the error.
inline constexpr Msg kRegistersFormOfAddressOnly =
    Msg(Kind::Error)
        .Counts(Counter::None)
        .Files(kNoRecords)
        .Ja("{head}{1} 命令は {1} r1, r2 形式をとらない。{br}"
            "{1} r1,adr または {1} r1, adr, r2(COMET2の仕様 1.2命令(1)）{br}")
        .En("{head}{1} cannot be written in a format of {1} r1, r2. {br}"
            "The 2nd operand of {1} must be an address constant(or a label). "
            "(Spec.of COMET2 1.2 (1)){br}");

}  // namespace instructions::texts

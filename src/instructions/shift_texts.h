#pragma once
// The findings of the shifts SLA, SRA, SLL and SRL, with the texts of every
// pipeline: a missing shift count (one entry per instruction), and the
// r1,r2 form that the shifts lack. The char table (and "AP" for SRL) print
// the missing count without a line end.

#include "instructions/instruction_texts_common.h"

namespace instructions::texts {

inline constexpr Msg kSlaCountExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}算術左シフト SLA する" "ビット数を示すアドレス定数の記述が必要。{br}")
        .Ja(kSetNH, "{head}算術左シフト SLA するビット数を示すアドレスの記述が必要。")
        .En("{head}SLA : " "An address constant is expected " "as the 2nd operand. "
            "It specifies the number of " "shift-left arithmetic conversion. {br}")
        .En(kSetNH, "{head-} SLA: " "An address constant is expected as the 2nd operand " "of the " "SLA"
                    ", which specifies the number of " "shift-left arithmetic conversion. ");

inline constexpr Msg kSraCountExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}算術右シフト SRA するビット数を" "示すアドレスの記述が必要。{br}")
        .Ja(kSetNH, "{head}算術右シフト SRA するビット数を示すアドレスの記述が必要。")
        .En("{head}SRA: " "An address constant is expected " "as the 2nd operand "
            "of the SRA.  It specifies the number of " "shift-right arithmetic conversion. {br}")
        .En(kSetNH, "{head-} SRA: " "An address constant is expected as the 2nd operand " "of the " "SRA"
                    ", which specifies the number of " "shift-right arithmetic conversion. ");

inline constexpr Msg kSllCountExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}論理左シフト " "SLL" " するビット数を示すアドレスの記述が必要。{br}")
        .Ja(kSetNH, "{head}論理左シフト " "SLL" " するビット数を示すアドレスの記述が必要。")
        .En("{head}An address constant is expected as the 2nd operand " "of the " "SLL"
            ", which specifies the number of " "shift-left logical conversion. {br}")
        .En(kSetNH, "{head}An address constant is expected as the 2nd operand " "of the " "SLL"
                    ", which specifies the number of " "shift-left logical conversion. ");

inline constexpr Msg kSrlCountExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}論理右シフト " "SRL するビット数を示すアドレスの記述が必要。{br}")
        .Ja(kSetNH | kSetAP, "{head}論理右シフト " "SRL するビット数を示すアドレスの記述が必要。")
        .En("{head-} SRL : " "An address constant is expected as the 2nd operand "
            "of the SRL, which specifies the number of " "shift-right logical conversion. {br}")
        .En(kSetAP, "{head-} SRL : " "An address constant is expected as the 2nd operand "
                    "of the SRL, which specifies the number of " "shift-right logical conversion. ")
        .En(kSetNH, "{head-} SRL: " "An address constant is expected as the 2nd operand " "of the " "SRL"
                    ", which specifies the number of " "shift-right logical conversion. ");

// SRA r1,r2 in the record pipelines: a text of its own, counted once.
inline constexpr Msg kSraRegistersForm =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}: SRA 命令は " "SRA r1,r2 形式をとらない。" "Format1: SRA r1,adr{br}"
            "Format2: SRA r1,adr,r2{br}{br}")
        .En("{head}SRA does not take a format of " "SRA r1, r2. " "Format1: SRA r1,adr{br}"
            "Format2: SRA r1,adr,r2{br}{br}");

// SRL r1,r2 in the char table and "AP": a sentence before the common r1,r2
// explanation, on the same console line. The caller counts the error.
inline constexpr Msg kSrlRegistersFormLead =
    Msg(Kind::Error)
        .Counts(Counter::None)
        .Files(kNoRecords)
        .Ja(kSetNH, "{head}SRL" " 命令は " "SRL" " r1,r2 形式をとらない。")
        .Ja(kSetAP, "{head} SRL 命令は " "SRL r1,r2 形式をとらない。")
        .En("{head}SRL instruction does not take a format " "of SRL r1, r2. ");

}  // namespace instructions::texts

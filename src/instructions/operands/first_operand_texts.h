#pragma once
// The findings of the first-operand checks.

#include "instructions/operands/operand_texts_common.h"
#include "model/opcode_table.h"

namespace operands::texts {

// --- Register first. Arguments: see each entry. ---

// R1, the first operand is missing. 1: mnemonic.
inline constexpr Msg kNoFirstRegister =
    kUnfiledError
        .Ja("{head}{1} の右にレジスター名がない。{br}")
        .En("{head}A general register(GR0-GR7) is expected at the right side of {1}. {br}")
        .En(kSetNH, "{head}There is not a GRn at the right side of {1}. {br}");

// R2, the first operand is no register followed by a comma. 1: the
// operand, 2: mnemonic.
inline constexpr Msg kInvalidFirstRegister =
    kUnfiledError
        .Ja("{head}{q1}{2} の右に正しいレジスター名が必要。{br}")
        .En("{head}{q1}A valid general register name is expected at the right side of {2}. {br}")
        .En(kSetNW, "{head}{q1}{br}A valid general register name is expected at the right side of {2}. {br}")
        .En(kSetWP,
            "{head}{q1} is not a general register. {br}"
            "A valid general register name is required at the right side of {2}. {br}");

// R3, a register without anything after it. 1: mnemonic.
inline constexpr Msg kNoOperandAfterRegister =
    kUnfiledError
        .Ja("{head}{1} 元を示すレジスター名又はアドレス名（ラベル）が必要。{br}")
        .Ja(kSetWP, "{head}{1} の右にオペランドが必要。{br}")
        .En("{head}An operand is expected at the right side of {1}. {br}");

// --- Address first. ---

// A1, a register where the address is due. 1: mnemonic.
inline constexpr Msg kRegisterWhereAddressIsDue =
    kUnfiledError
        .Ja("{head}{1} は、一つ目のオペランドとしてレジスター GR0-GR7 をとらない。{br}")
        .En("{head}{1} does not take one of the general registers GR0-GR7 as the 1st operand. {br}")
        .En(kSetAP, "{head}{1} does not take a general register (GR0-GR7) as the 1st operand. {br}")
        .En(kSetWP, "{head}{1} does not take a general register as the 1st operand. {br}");

// A0, the address is missing: this head, then the explanation of the
// instruction, one error for both. 1: line index, 2: mnemonic, 3: the
// instruction's name. The Japanese number follows the line tail here.
inline constexpr Msg kNoAddressHead =
    kUnfiledError
        .Ja("{prefix} 行目： {n1}{3}  {br}")
        .En("{prefix}line {n1} {3}:  {br}");

inline constexpr Msg kNoJumpAddress =
    kUnfiledError
        .Ja("{2} は分岐先を示すアドレス名（ラベル）が必要。{br}")
        .En("An operand is expected at the right side of the {2}. The operand specifies a branching address. {br}")
        .En(kSetWP,
            "An operand is expected at the right side of the {2}. {br}"
            "The operand specifies a branching address. {br}");

inline constexpr Msg kNoCallAddress =
    kUnfiledError
        .Ja("{2} 命令は呼び出し先を示すアドレス（ラベル）が必要。 "
            "ただし、他のプログラム名は指定できるが、他のプログラム内のラベルは指定できない。 {br}")
        .Ja(kSetWP,
            "{2} 命令は呼び出し先を示すアドレス（ラベル）が必要。 {br}"
            "ただし、他のプログラム名は指定できるが、他のプログラム内のラベルは指定できない。 {br}")
        .En("An operand is expected at the right side of the CALL. {br}")
        .En(kSetWP, "An operand is expected at the right side of CALL. {br}CALL command calls a subroutine. {br}");

inline constexpr Msg kNoPushAddress =
    kUnfiledError
        .Ja("{2}命令はオペランドとして（スタック内容が格納してある）アドレス名（ラベル）が必要。{br}")
        .En("PUSH takes an address constant ( or a label) as an operand. "
            "The stacked contents are stored at the address. {br}")
        .En(kSetWP,
            "PUSH takes an address constant ( or a label) as an operand. {br}"
            "The stacked contents are stored at the address. {br}");

inline constexpr Msg kNoSvcAddress =
    kUnfiledError
        .Ja("{head}命令 {2} はオペランドとしてアドレス名（ラベル）が必要。{br}")
        .En("{head}SVC takes an address constant(or a label) as an operand. {br}");

// The explanation of a missing address, by the instruction's family; none
// for an instruction that takes no address first.
constexpr const Msg* NoAddressExplanation(casl::OpFamily family)
{
    switch (family) {
        case casl::OpFamily::kJump: return &kNoJumpAddress;
        case casl::OpFamily::kCall: return &kNoCallAddress;
        case casl::OpFamily::kPush: return &kNoPushAddress;
        case casl::OpFamily::kSvc: return &kNoSvcAddress;
        default: return nullptr;
    }
}

// --- POP. ---

// P1, the register is missing. 1: mnemonic.
inline constexpr Msg kNoPopRegister =
    kUnfiledError
        .Ja("{head}{1} の右にレジスター名がない。{br}")
        .En("{head}There is not any GRn at the right side of {1}. {br}")
        .En(kSetNW, "{head}A general register GRx is not found at the right side of '{1}'. {br}")
        .En(kSetWP, "{head}A GRx is not found at the right side of '{1}'. {br}");

// P2, the operand is no register. 1: the operand, 2: mnemonic.
inline constexpr Msg kInvalidPopRegister =
    kUnfiledError
        .Ja("{head}{1}{2} の右に正しいレジスター名が必要。{br}")
        .Ja(kSetWide, "{head}{1}: {2} の右に正しいレジスター名が必要。{br}")
        .En("{head}{1}: A valid register name is expected at the right side of {2}. {br}")
        .En(kSetNW, "{head}{1}: An valid register name is required at the right side of {2}. {br}");

}  // namespace operands::texts

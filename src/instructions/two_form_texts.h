/*
 * All entries file no records, and all but kXorWordsMissing are of kind Error. They carry Japanese
 * and English texts, most with a default and replacements for pipeline sets, and they differ in
 * wording and in which texts end the console line with {br}.
 */
#pragma once
// The findings of the two-form instructions (LD, ADDA, SUBA, ADDL, SUBL,
// AND, OR, XOR, CPA, CPL): a missing second operand, one entry per
// instruction with the texts of every pipeline. Where an entry has no {br},
// the next output goes on on the same console line.

#include "instructions/instruction_texts_common.h"

namespace instructions::texts {

// There is no default Japanese text: NH, AP|NA, NW and WP each have their own wording. Every LD
// text ends with {br}, and LD's row goes on after this finding.
inline constexpr Msg kLdSecondExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja(kSetNH, "{head}ロード LD 元を示すレジスター名又はアドレス名（ラベル）が必要。{br}")
        .Ja(kSetAP | kSetNA, "{head}LD の第2オペランドを示すレジスター名又はアドレス定数（ラベル）が必要。{br}")
        .Ja(kSetNW, "{head}ロード LD 元を示すレジスター名又はアドレス定数（ラベル）が必要。{br}")
        .Ja(kSetWP, "{head}LD命令の第2オペランドを示すレジスター名又はアドレス定数（ラベル）が必要。{br}")
        .En("{head}The 2nd operand of LD should be either an address constant(label) or GR0-GR7. {br}")
        .En(kSetNH, "{head}Either a label or GRn is expected as the second operand of the LD instruction. {br}");

// "WP" only: LD without any operand.
inline constexpr Msg kLdFirstExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}LD命令の第1オペランドを示すレジスター名(GR0-GR7)が必要。{br}")
        .En("{head}The 1st operand(GR0-GR7) of LD is expected. {br}");

// Every ADDA text ends the line; the AP and NA English text names both operand kinds in a second
// sentence.
inline constexpr Msg kAddaSecondExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}算術加算 ADDA 元を示すレジスター名又はアドレス名（ラベル）が必要。{br}")
        .En("{head}ADDA Add Arithmetic: Either a general register or a label is expected as the 2nd operand. {br}")
        .En(kSetAP | kSetNA,
            "{head}ADDA Add Arithmetic: The 2nd operand is expected. "
            "It is either a general register(GRx)  or an adress constant(label).{br}");

// No SUBA text holds {br}, so whatever prints next continues the line; SUBA's row returns right
// after this finding.
inline constexpr Msg kSubaSecondExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja(kSetNH, "{head}算術減算 SUBA 元を示すレジスター名又はアドレス名（ラベル）が必要。")
        .Ja(kSetAP | kSetNA, "{head}算術減算命令  SUBA 元を示すレジスター名又はアドレス名（ラベル）が必要。")
        .Ja(kSetWide, "{head}算術減算命令  SUBA の２番目のオペランドを示すレジスター名又はアドレス名（ラベル）が必要。")
        .En("{head}SUBA: Either a general register or an address constant is expected as the 2nd operand of the SUBA. ");

// The WP texts break lines with \n characters instead of {br}; NW's English text is the one other
// ADDL text that ends the line.
inline constexpr Msg kAddlSecondExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}論理加算 ADDL 元を示すレジスター名又はアドレス名（ラベル）が必要。")
        .Ja(kSetWP, "{head}論理加算命令 ADDL のオペランドとして\nレジスター名またはアドレス定数（ラベル）が必要。\n")
        .En("{head}ADDL Add Logical: Either a general register or a label (an address constant) is expected as the 2nd operand. ")
        .En(kSetNW, "{head}ADDL Add Logical:  The 2nd operand is expected. {br}"
                    "It is either a general register or a label (an address constant). {br}")
        .En(kSetWP, "{head}The 2nd operand is expected. \nIt is either a general register or an address constant, that is, a label. \n");

// Like SUBA, no SUBL text ends the line, and SUBL's row returns right after this finding.
inline constexpr Msg kSublSecondExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}論理減算 SUBL 元を示すレジスター名又はアドレス名（ラベル）が必要。")
        .Ja(kSetWide, "{head}論理減算 SUBL の２番目のレジスター名又はアドレス名（ラベル）が必要。")
        .En("{head}SUBL: Either a general register or an address constant is expected as the 2nd operand of the SUBL. ");

// The NH texts drop the trailing {br} that the default texts have.
inline constexpr Msg kAndSecondExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}論理積 AND の第２オペランドを示すレジスター名又はアドレス名（ラベル）が必要。{br}")
        .Ja(kSetNH, "{head}論理積 AND 元を示すレジスター名又はアドレス名（ラベル）が必要。")
        .En("{head}Either GRn or an address constant (or a label) is expected as the 2nd operand of AND. {br}")
        .En(kSetNH, "{head}Either GRn or an address constant(or a label) is expected as the 2nd operand of AND. ");

// No OR text ends the line, yet OR's row goes on to the address check, whose output follows on the
// same console line.
inline constexpr Msg kOrSecondExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}論理和命令  OR の右にレジスター名又はアドレス名（ラベル）が必要。")
        .Ja(kSetNH, "{head}論理和 OR 元を示すレジスター名又はアドレス名（ラベル）が必要。")
        .En("{head}Either a general register or an address constan is expected as the 2nd operand of OR. ");

// Only the NH texts lack {br}; AP and NA have a Japanese wording of their own.
inline constexpr Msg kXorSecondExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}排他的論理和 XOR 元を示すレジスター名又はアドレス名（ラベル）が必要。{br}")
        .Ja(kSetNH, "{head}排他的論理和 XOR 元を示すレジスター名又はアドレス名（ラベル）が必要。")
        .Ja(kSetAP | kSetNA, "{head}排他的論理和 XOR 第二オペランド示すレジスター名又はアドレス名（ラベル）が必要。{br}")
        .En("{head}Either a general register or a label is expected as the 2nd operand. {br}")
        .En(kSetNH, "{head}Either a general register or a label is expected as the 2nd operand. ");

// The wide texts end the line and the others do not; CPA's row goes on to the address check either
// way.
inline constexpr Msg kCpaSecondExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}算術比較 CPA 元を示すレジスター名又はアドレス名（ラベル）が必要。")
        .Ja(kSetWide, "{head}算術比較 CPA の第2オペランドとしてレジスター名又はアドレス名（ラベル）が必要。{br}")
        .En("{head}Compare Arithmetic CPA takes either a general register or an address constant(or a label) as the 2nd operand. ")
        .En(kSetWide,
            "{head}Compare Arithmetic CPA needs the 2nd operand. "
            "It is either a general register or an address constant(or a label) . {br}");

// Same split as CPA: only the wide texts end with {br}.
inline constexpr Msg kCplSecondExpected =
    Msg(Kind::Error)
        .Files(kNoRecords)
        .Ja("{head}論理比較 CPL 元を示すレジスター名又はアドレス名（ラベル）が必要。")
        .Ja(kSetWide, "{head}論理比較 CPL 元を示すレジスター名又はアドレス名（ラベル）が必要。{br}")
        .En("{head}An operand is expected at the right side of the CPL. "
            "The operand is either a GRn or an address constant or a label. ")
        .En(kSetWide,
            "{head}An operand is expected at the right side of the CPL."
            "The operand is either a GRn or an address constant or a label. {br}");

// XOR in "AP" and "NA": the address check left the line without its two
// words. Printed without a count and without a line end.
inline constexpr Msg kXorWordsMissing =
    Msg(Kind::PrgError)
        .Files(kNoRecords)
        .Both("Prg. Error of else: ");

}  // namespace instructions::texts

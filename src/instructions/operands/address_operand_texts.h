/*
 * Defines the findings of the address-operand check. Each is a compile-time Msg built on the
 * shared unfiled error or warning base, with a default Japanese and English text and overrides for
 * particular pipeline sets. The check fills the numbered placeholders with its arguments: k for
 * the missing-operand and trailing-comma findings, and the address operand and the operand after
 * it for the missing-comma one.
 */
#pragma once
// The findings of the address-operand check.

#include <cstdint>

#include "instructions/operands/operand_texts_common.h"

namespace operands::texts {

// Finding 1, the address operand is missing. 1: k. English names the operand
// by k.
inline constexpr Msg kMissing1stOperand = kUnfiledError.Ja("{head}{1} つ目のオペランドが必要。{br}")
                                              .En("{head}The 1st operand is expected. {br}");
// The three missing-operand entries share one Japanese text that prints k through {1}. They differ
// only in English, which names the position in words, so separate entries matter for English
// output alone.
inline constexpr Msg kMissing2ndOperand = kUnfiledError.Ja("{head}{1} つ目のオペランドが必要。{br}")
                                              .En("{head}The 2nd operand is expected. {br}");
inline constexpr Msg kMissingOtherOperand = kUnfiledError.Ja("{head}{1} つ目のオペランドが必要。{br}")
                                                .En("{head}Another operand is expected. {br}");

// Picks the entry by k. CheckAddressOperand is called with 1 for adr[,x] and 2 for r,adr[,x], so
// k=2 gives kMissing2ndOperand, and any other value, 0 or 3 alike, gives kMissingOtherOperand. The
// returned reference stays valid because each entry is an inline constexpr object with static
// storage.
constexpr const Msg& MissingOperand(std::int32_t k)
{
    return k == 1 ? kMissing1stOperand : k == 2 ? kMissing2ndOperand : kMissingOtherOperand;
}

// Finding 2, the operand is only a comma.
inline constexpr Msg kDoubledComma =
    kUnfiledError
        .Ja("{head}コンマの重複あるいはコンマの前にオペランドの記述がない。  {br}")
        .En("{head}Dupulication of comma. Or an operand is expected at the left side of the comma. {br}");

// Finding 3, a further operand without a comma before it. 1: the address
// operand P, 2: the operand D after it.
inline constexpr Msg kNoCommaBeforeNextOperand =
    kUnfiledError
        .Ja(kSetNH,
            "{head}{2} 二つ目のオペランド {1} の右にコンマが無いのに"
            "三つ目のオペランド（指標レジスタ）{2} の記述がある。(AdrOprnd_1) {br}")
        .En(kSetNH,
            "{head}{2}: A comma is expected between the 2nd and the 3rd operands. {br}"
            "2nd operand={1}{br}"
            "3rd operand={2}{br}")
        .Ja(kSetAP | kSetNA,
            "{head}{2}:  二つ目のオペランド {q1} の右にコンマが無いのに"
            "三つ目のオペランド（指標レジスタ）{2} の記述がある。(AdrOprnd_1) {br}")
        .En(kSetAP | kSetNA,
            "{head}{2}: A comma is expected between the 2nd operand and the 3rd one. "
            "2nd operand={1}   3rd operand={2}  {br}")
        .Ja(kSetWide,
            "{head}{q2}:  二つ目のオペランド {q1} の右にコンマが無いのに"
            "三つ目のオペランド（指標レジスタ）{q2} の記述がある。 {br}")
        .En(kSetWide,
            "{head}{q2}: A comma is expected between the 2nd operand and the 3rd one. "
            "2nd operand={1}   3rd operand={2}  {br}");

// Finding 4, a comma at the end with nothing after it. 1: k.
inline constexpr Msg kUselessTrailingComma =
    kUnfiledWarning
        .Ja("{head}指標レジスターの記述がないのだから {1} つ目のオペランドの右のコンマは不要です。"
            "あるいは、このコンマに続く指標レジスターの記述が必要です。{br}")
        .Ja(kSetNA,
            "{head}{br}"
            "指標レジスターの記述がないのだから {1} つ目のオペランドの右のコンマは不要です。{br}"
            "あるいは、このコンマに続く指標レジスターの記述が必要です。{br}")
        .En(kSetNH,
            "{head}There is a comma at the right side of the operand. This comma is of no use. "
            "Or an index register is expected at the left side of the comma. {br}")
        .En(kSetAP,
            "{head}A comma is found at the right side of the operand. {br}"
            "This comma is of no use. {br}"
            "Or an index register is expected at the left side of the comma. {br}")
        .En(kSetNA,
            "{head}{br}"
            "A comma is found at the right side of the operand. {br}"
            "This comma is of no use. {br}"
            "Or an index register is expected to the right side of the comma. {br}"
            "{br}")
        .En(kSetNW,
            "{head}A comma is found at the right side of the operand. This comma is of no use. {br}"
            "Or an index register is expected at the left side of the comma. {br}")
        .En(kSetWP,
            "{head}A comma is found at the right side of the operand. This comma is of no use. "
            "Or an index register is expected at the right side of the comma. {br}");

}  // namespace operands::texts

#pragma once
// The findings of the index-register check and of the index-text diagnosis.
// A "\n" inside a text is a line feed within the piece (the console line
// goes on without a flush); {br} ends the report.

#include "instructions/operands/operand_texts_common.h"

namespace operands::texts {

// Finding 1, a comma after the address operand but no index register.
// 1: the address operand.
inline constexpr Msg kCommaWithoutIndexRegister =
    kUnfiledError
        .Ja("{head}{q1}  二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 {br}")
        .En("{head}{q1}  Although there is a comma at the right side of the 2nd operand, "
            "there is no description of an index register follwing the comma. {br}")
        .Ja(kSetNW, "{head}{q1}: 二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 {br}")
        .En(kSetNW,
            "{head}{q1}: {br}"
            "Although a comma is found at the right side of the 2nd operand, {br}"
            "no index register specification follows it. {br}")
        .Ja(kSetWP, "{head}{q1}:   二つめのオペランドの右にコンマがあるのにコンマの右に指標レジスタの記述がない。 {br}")
        .En(kSetWP,
            "{head}{q1}:   Although there is a comma at the right side of the 2nd operand, \n"
            "there is no description of an index register follwing the comma. {br}");

// Finding 2, text after the index position without a comma after the
// address operand. 1: the index text. No colon after the English number.
inline constexpr Msg kNoCommaBeforeIndexRegister =
    kUnfiledError
        .Ja("{head}{q1}: 第2オペランドの右にコンマが無い。 "
            "第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 {br}")
        .Ja(kSetWP,
            "{head}{q1}: 第2オペランドの右にコンマが無い。 \n"
            "第２オペランドの右にコンマあるいはコメント記号（；）を明示すること。 {br}")
        .En("{head-}{q1}: Either a comma or a comment mark(;)is expected at the right side of the 2nd operand. {br}")
        .Ja(kSetNH, "{head}{q1} 二つめのオペランドの右にコンマが無いのにコンマの右に指標レジスタの記述がある。 {br}")
        .En(kSetNH,
            "{head-}{q1}  A comma is expected between the 2nd and the 3rd operand. "
            "A comma is expected at the left of the index register. {br}");

// Finding 3, the index text is no register name GR0-GR7. 1: the index text.
inline constexpr Msg kInvalidIndexRegister =
    kUnfiledError
        .Ja("{head}{q1} 指標レジスター GR1-GR7 が正しく記述されていない。{br}")
        .En(kSetNH, "{head}{q1}:  A valid index register (GR1-GR7) is expected. {br}")
        .En(kSetAP, "{head}{q1}  A valid index register name (GR1-GR7) is expected. {br}")
        .En(kSetNA, "{head}{q1}  A valid index register (GR1-GR7) is expected. {br}")
        .En(kSetNW, "{head}{q1}  A valid index register(GR1-GR7) is expected. {br}")
        .En(kSetWP,
            "{head}{q1} is not an index register.\n"
            "A valid index register name (GR1-GR7) is expected there. {br}");

// Finding 4, GR0 as index register.
inline constexpr Msg kGr0AsIndexRegister =
    kUnfiledError
        .Ja("{head}指標レジスターに GR0 は使えない。 {br}")
        .En("{head}GR0 cannnot be used as an index register. {br}");

// Finding 5, a comma after GR1-GR7.
inline constexpr Msg kUselessCommaAfterIndexRegister =
    kUnfiledWarning
        .Ja("{head}指標レジスターの右のコンマは不要です。{br}")
        .En("{head}A comma is of no use at the right side of the the index register. {br}");

// Finding 6, the index text begins with a comma. Only the pipelines whose
// description says index_reports_leading_comma ("WP") report it.
// 1: the index text.
inline constexpr Msg kIndexAfterDoubledComma =
    kUnfiledError
        .Ja("{head}{q1} コンマの連続がある。{br}")
        .En("{head}{q1}  Duplication of comma between two operands! {br}");

// --- The diagnosis ---

// Finding 7, exactly GR8 or GR9.
inline constexpr Msg kGr8Gr9AsIndexRegister =
    kUnfiledError
        .Ja("{head} 指標レジスタに使えるのは GR1-GR7 の7個だけです。"
            " GR8-GR9 はCASL2のレジスタとして存在しないので使えない。 {br}")
        .Ja(kSetWP,
            "{head} 指標レジスタに使えるのは GR1-GR7 の7個だけです。\n"
            " GR8-GR9 はCASL2のレジスタとして存在しないので使えない。 {br}")
        .En("{head}Neither GR8 nor GR9 is a general register of comet2. "
            "Each of the GR1-GR7 can be used as an index register. "
            "GR0 is not allowed to be an index register. {br}")
        .En(kSetNW,
            "{head}Neither GR8 nor GR9 a general register of comet2 is. "
            "Each of the GR1-GR7 can be used as an index register. "
            "GR0 is not allowed to be an index register. {br}")
        .En(kSetWP,
            "{head}Neither GR8 nor GR9 a general register is. \n"
            "Each of the GR1-GR7 can be used as an index register. \n"
            "GR0 is not allowed to be an index register. {br}");

// Finding 8, a digit first. 1: the index text, unquoted.
inline constexpr Msg kIndexDigitFirst =
    kUnfiledError
        .Ja("{head}{1}: レジスタ名（やラベル）の先頭文字に数字は使えない。{br}")
        .En("{head}{1}: The 1st character of a label must be a capital alphabetical letter. "
            "A numeral cannot be used as the 1st letter of a label. {br}")
        .En(kSetAP | kSetNA,
            "{head}{1}: The 1st character of a label must be a uppercase alphabetical letter. "
            "A numeral cannot be used as the 1st letter of a label. {br}")
        .En(kSetWP,
            "{head}{1}: The 1st character of a label must be a capital alphabetical letter. \n"
            "A numeral cannot be used as the 1st letter of a label. {br}");

// Finding 9, a lowercase letter. 1: the index text, unquoted.
inline constexpr Msg kIndexLowercase =
    kUnfiledError
        .Ja("{head}{1}: 小文字がある。 小文字は CASL2 では使えない。{br}")
        .En("{head}{1}: A small letter is found in it. "
            "A lowercase character is not allowed to be used in casl2. {br}")
        .En(kSetNW,
            "{head}{1}: A lowercase character is found in it. "
            "A lowercase character is not allowed to be used in CASL2. {br}")
        .En(kSetWP,
            "{head}{1}: A lowercase character is found in it. \n"
            "A lowercase character is not allowed to be used in casl2. {br}");

}  // namespace operands::texts

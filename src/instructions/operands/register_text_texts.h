/*
 * Three error messages for operand texts meant as register names, each built from kUnfiledError by
 * chaining a default Japanese and English text with replacements for pipeline sets such as
 * kSetWide, kSetNH, kSetAP and kSetNA; {1}, where present, takes the operand text.
 */
#pragma once
// The findings of the register-text check. Argument 1: the operand text as
// the slot holds it.

#include "instructions/operands/operand_texts_common.h"

namespace operands::texts {

// GR8 or GR9 at the start. The caller has counted the rejected operand.
inline constexpr Msg kNoSuchRegister =
    kUnfiledError
        .Counts(Counter::None)
        .Ja("{head} レジスタは GR0-GR7 の8個だけです。 GR8-GR9 は無いので使えない。 {br}")
        .Ja(kSetWide, "{head} レジスタは GR0-GR7 の8個だけです。 GR8-GR9 はレジスタではない。 {br}")
        .En(kSetNH,
            "{head}The comet2 has eight general registers of GR0-GR7. "
            "Neither GR8 nor GR9 is a general register of comet2. {br}")
        .En(kSetAP | kSetNA,
            "{head}The comet2 has eight general registers of GR0-GR7. "
            "Neither GR8 nor GR9 a general register of comet2 is. {br}")
        .En(kSetWide,
            "{head}The comet2 has eight general registers of GR0-GR7. {br}"
            "Neither GR8 nor GR9 a general register is. {br}");

// Sets no Counts, unlike kNoSuchRegister, so it counts as kUnfiledError does.
inline constexpr Msg kRegisterDigitFirst =
    kUnfiledError
        .Ja("{head}{1} レジスタ名（やラベル）の先頭文字に数字は使えない。{br}")
        .En("{head}The first character must be a letter. "
            "A numerical is not allowed to be used as the 1st letter of a label of {1}. {br}")
        .En(kSetWide,
            "{head}The first character must be an alphabetical letter. {br}"
            "A numerical is not allowed to be used as the 1st letter of a label of {1}. {br}");

// The wide pipelines' English text calls the offending letter half-width rather than lowercase.
inline constexpr Msg kRegisterLowercase =
    kUnfiledError
        .Ja("{head}{1} 小文字がある。 小文字は CASL2 では使えない。{br}")
        .En("{head}{1}: A lowercase letter is found in it. It cannot be used in casl2.{br}")
        .En(kSetWide, "{head}{1}: A half-width letter is found in it. It cannot be used in casl2.{br}");

}  // namespace operands::texts

#pragma once
// Findings of the DS steps. Operand step: {1} the offending character, {2}
// the count part. Word count: English in every language. No pipeline files
// records of the operand and count findings; "WP" files its memory step's
// program errors. Every program error counts an error: it tells of a failure.

#include "directives/directive_msgs_common.h"

namespace directives::msg {

// The step was called for a line that is not a DS line; {1} its opcode.
inline constexpr Msg kNotADsLine = Msg(Kind::PrgError).Counts(Counter::Error).Files({}).Both("Prg. Error: {1} should have been DS.{br}");

inline constexpr Msg kDsOperandEmpty = Msg(Kind::Error)
                                           .Files({})
                                           .En("{head}The operand is empty. "
                                               "A constant in decimal number "
                                               "is expected at the right side "
                                               "of DS assembler instruction. {br}")
                                           .Ja("{head}DS 命令 の 右に オペランド（10 進定数）の記述がない。 {br}")
                                           .En(kSetNH,
                                               "{head}A constant operand in decimal number "
                                               "is expected at the right side "
                                               "of the DS instruction. {br}");

inline constexpr Msg kDsNonNumeral =
    Msg(Kind::Error)
        .Files({})
        .En(kSetWP,
            "{head}{1}: {q2}: "
            "Non numerical character is detected. {br}"
            "An operand of DS must be specified "
            "in decimal number.{br}"
            "And it must be positive or zero.{br} "
            "It cannot be specified in hexadecimal.{br} "
            "(CASL2 Spec:  2.3 (3) {br}")
        .Ja(kSetWP,
            "{head}: {1}: {q2}: "
            "DS 命令のオペランドに"
            "正の十進数以外の文字がある。 {br}"
            "DS アセンブラ命令のオペランドは、ゼロまたは"
            "ゼロ以上の正の十進数で指定する。{br}"
            "CASL2の仕様：２．３　アセンブラ命令（３）{narrow}{br}")
        .En(kSetAP,
            "{head}{br}"
            "{1}: {q2}: {br}"
            "Non numerical character is detected. {br}"
            "An operand of DS must be specified "
            "in decimal number. {br}"
            "And it must be positive or zero. {br}"
            "It cannot be specified in hexadecimal. {br}"
            "Spec. of casl2  2.3 (3) {br}")
        .Ja(kSetNarrow,
            "{head}: {1}: {q2}: {br}"
            "DS 命令のオペランドに"
            "正の十進数以外の文字がある。 {br}"
            "DS アセンブラ命令のオペランドは、ゼロまたは"
            "ゼロ以上の正の十進数で指定する。 {br}"
            "CASL2の仕様：２．３　アセンブラ命令（３）{br}")
        .En(kSetNA,
            "{head}{1}: {q2}: "
            "Non numerical character is detected. {br}"
            "An operand of DS must be specified "
            "in decimal number. {br}"
            "And it must be positive or zero.{br} "
            "It cannot be specified in hexadecimal.{br} "
            "Spec. of casl2  2.3 (3) {br}")
        .En(kSetNW,
            "{head}{1}: {q2}: "
            "Non numerical character is detected.{br}"
            "An operand of DS must be specified "
            "in decimal number. {br}"
            "And it must be positive or zero. {br}"
            "It cannot be specified in hexadecimal.{br} "
            "(CASl2 Spec:  2.3 (3) {br}")
        .Ja(kSetNW,
            "{head}: {1}: {q2}: "
            "DS 命令のオペランドに"
            "正の十進数以外の文字がある。 "
            "DS アセンブラ命令のオペランドは、ゼロまたは"
            "ゼロ以上の正の十進数で指定する。 "
            "CASL2の仕様：２．３　アセンブラ命令（３）{narrow}{br}")
        .En(kSetNH, "{head}There is non-numeral character in the operand of DS instruction. {br}")
        .Ja(kSetNH, "{head}DS 命令に数字以外の文字がある。 {br}");

inline constexpr Msg kDsComma = Msg(Kind::Warning)
                                    .Files({})
                                    .En("{head}A comma is of no use at the end of "
                                        "the operand of DS assembler instruction. "
                                        "It could be deleted. {br}")
                                    .Ja("{head}DS 命令のオペランドの場合、"
                                        "数字の右に( ,) は不要。 "
                                        "空白でよい。{br}")
                                    .En(kSetNH,
                                        "{head}A comma is of no use at the end of "
                                        "the operand of DS instruction. "
                                        "It could be deleted. {br}")
                                    .Ja(kSetNH, "{head}DS 命令の場合数字の右に , は不要です。 空白でよい。{br}");

// The count reads as a number with more text behind it; {1} the number read.
inline constexpr Msg kDsCountNotConverted =
    Msg(Kind::PrgError)
        .Counts(Counter::Error)
        .Files({})
        .Both(kSetNarrow, "Prg. Error: strtol() could not convert the whole count of DS. buf={1}{br}")
        .Both(kSetWide, "Prg. Error: wcstol() could not convert the whole count of DS. buf={1}{br}");

// Counts beyond the memory: the text is English in every language, its
// head follows the language as every other DS finding does.
inline constexpr Msg kDsBeyond16Bits = Msg(Kind::Error)
                                           .Files({})
                                           .Both("{head}More than 65535 words "
                                                 "cannot be reserved, because the come2 is "
                                                 "a 16-bit machine. {br}");
inline constexpr Msg kDsIntoStackArea = Msg(Kind::Error)
                                            .Files({})
                                            .Both("{head}More than 65035 words "
                                                  "cannot be reserved, "
                                                  "because 500 words has been prereserved "
                                                  "for Stack Area in comet2. {br}");

// The memory step's program errors ("NaW"/"NWW" print them on the narrow
// console; "WP" also files them). A line whose words disagree with its count:
// {1} word_kazu, {2} the words of the list, {3} the line index.
inline constexpr Msg kDsWordsDisagree = Msg(Kind::PrgError)
                                            .Counts(Counter::Error)
                                            .Files(kSetWP)
                                            .Both("Prg Error: word_kazu={1} and the words of vecWord={2} "
                                                  "of a DS line are not equal.{br}"
                                                  "line={3}{br}")
                                            .Both(kSetNW,
                                                  "{narrow}Prg Error: word_kazu={1} and the words of vecWord={2} "
                                                  "of a DS line are not equal.{br}"
                                                  "line={3}{br}");
inline constexpr Msg kDsCountNotConvertedFiled =
    Msg(Kind::PrgError)
        .Counts(Counter::Error)
        .Files(kSetWP)
        .Both(kSetNarrow, "Prg. Error: strtol() could not convert the whole count of DS. buf={1}{br}")
        .Both(kSetWide, "Prg. Error: wcstol() could not convert the whole count of DS. buf={1}{br}")
        .Both(kSetNW, "{narrow}Prg. Error: wcstol() could not convert the whole count of DS. buf={1}{br}");

}  // namespace directives::msg

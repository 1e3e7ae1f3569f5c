/*
 * Holds the message entries for IN and OUT findings in the address pass: the form findings of
 * address3_ck (F1 to F8) and the label findings of InOut1 (U, M, N). Each entry is an error Msg
 * built by a chain of calls. Ja and En calls with no set give the text most pipelines print. Calls
 * with a set give the text of those pipelines only. The F4 to F7 entries start from the shared
 * kInOutLabelExpected chain, or its AP form, and add only the texts where a pipeline prints
 * something else. The IO_ pieces are string literals that adjacent-literal concatenation joins
 * into the texts, and they are undefined at the end of the namespace so they stay local to this
 * header.
 */
#pragma once
// The findings of IN and OUT in the address pass: the form of an operand,
// and the labels of the expansion. Texts of every pipeline side by side.
//
// Arguments: {1} the operand text, {2} the opcode (IN or OUT), {3} a count.
// "WP" files every finding as a record holding the printed lines, the head
// included, and (where the entry says {s1}) the quoted operand.

#include "instructions/instruction_texts_common.h"

namespace instructions::texts {

// Japanese and English pieces that several findings share.
#define IO_P2 "IN と OUT のオペランドはラベルで指定する。（仕様２・４）"
// The Japanese sentence of IO_P2 with CASL2 named in the spec reference. It is the WP Japanese
// text of F6 and of the F7 forms "=#" and "=" with a digit.
#define IO_P3 "IN と OUT のオペランドはラベルで指定する。（CASL2 の仕様２・４）"
// Ends in a blank, so that "IO_I1 IO_O1", joined at compile time, reads as two sentences on one
// line. AP puts "{br}" between them instead, which gives two printed lines.
#define IO_I1 "An operand of IN must be a label in the program. (Spec. 2-4) "
// The OUT half of the pair. Every use places it after an IN sentence, either joined on one line or
// after a "{br}".
#define IO_O1 "An operand of OUT must be a label in the program. (Spec. 2-4) "
// The IN sentence with CASL2 named in the reference. Only F5's WP English uses it, followed by
// IO_O3, so both sentences there carry the same reference.
#define IO_I3 "An operand of IN must be a label in the program. (Spec. of CASL2: 2-4) "
// The OUT sentence with CASL2 named. In the WP English of F6, "=#" and "=" with a digit, it
// follows IO_I1. The IN sentence there keeps the short reference and the OUT sentence has the long
// one.
#define IO_O3 "An operand of OUT must be a label in the program. (Spec. of CASL2: 2-4) "

// ---- The form of an operand (address3_ck) ----------------------------------

// F1: a character other than A-Z and 0-9 in an operand that starts with A-Z.
inline constexpr Msg kInOutNotAlnum =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{1}: {head}アドレス定数に英大文字と数字以外の文字がある。{br}")
        .Ja(kSetNH, "{head}: {q1}{br}アドレス定数に英大文字と数字以外の文字がある。{br}")
        .Ja(kSetAP, "{1}: {head}アドレス定数に英大文字と数字以外の文字がある。{br}{br}")
        .Ja(kSetWP, "{rec-head}{s1}{head}{q1}: {br}アドレス定数に英大文字と数字以外の文字がある。{br}")
        .En(kSetNH, "{head}{q1}{br}The address constant contains characters "
                    "other than uppercase alphanumeric character. {br}")
        .En(kSetAP, "{1}: {head}{br}The address constant contains characers other than "
                    "uppercase alphanumeric characters. {br}{br}")
        .En(kSetNA, "{1}: {head}There is non-capital and non-alphanumeric character "
                    "in the address constant. {br}")
        .En(kSetNW, "{1}: {head}The address constant contains characters "
                    "other than uppercase alphanumeric characters. {br}")
        .En(kSetWP, "{rec-head}{s1}{head}{q1}: {br}The address constant contains characters other than "
                    "uppercase alphanumeric characters. {br}");

// F2: more than 8 characters; {3} the count.
inline constexpr Msg kInOutTooLong =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}アドレス定数は８文字以内。{3} 文字ある。{br}")
        .Ja(kSetWP, "{rec-head}{s1}{head}{q1}{br}アドレス定数は８文字以内の制限がある。{br}{3} 文字ある。{br}")
        .En(kSetNH, "{head}{br}An address constant(or a label) must be written "
                    "in eight letters or less. {br}There are {3} characters in {1}. {br}")
        .En(kSetAP, "{head}{br}An address constant(or a label) must be written "
                    "in eight letters or less. {br}There are {3} characters in {1}. {br}{br}")
        .En(kSetNA, "{head}An address constant(or a label) must be written "
                    "in eight letters or less. There are {3} characters in {1}. {br}")
        .En(kSetNW, "{head}An address constant(or a label) must be written "
                    "in eight letters or less. There are {3} characters in {q1}. {br}")
        .En(kSetWP, "{rec-head}{s1}{head}{br}An address constant(or a label) must be written in eight letters or less. {br}"
                    "There are {3} characters in {q1}. {br}");

// F3: a register name GR0-GR7; {2} the opcode.
inline constexpr Msg kInOutRegister =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja(kSetNH, "{head}{2} マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。{br}"
                    "ラベル で指定する。（仕様2-4）{br}")
        .Ja(kSetAP, "{head}{2} マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。{br}"
                    "ラベル で指定する。（仕様2-4）{br}{br}")
        .Ja(kSetNA | kSetNW, "{head}{2} マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。"
                             "ラベル で指定する。（仕様2-4）{br}")
        .Ja(kSetWP, "{rec-head}{head}: {2}{br} マクロ命令のオペランドに予約語( GR0 - GR7 )は使えない。{br}"
                    "マクロ命令のオペランドはラベル で指定する。（CASL2の仕様 2-4）{br}")
        .En(kSetNH, "{head}{2} : {br}Each of the reserved words (GR0-GR7) "
                    "cannot be used as an operand of the macro instruction. {br}"
                    "An operand of a macro must be a label in the program. {br}(Spec. of CASL2: 2-4) {br}")
        .En(kSetAP, "{head}{2} ; Every reserved words (GR0-GR7) "
                    "cannot be used as an operand of the macro instruction. {br}"
                    "An operand of a macro must be a label in the program. (Spec. of CASl2: 2-4) {br}{br}")
        .En(kSetNA | kSetNW, "{head}{2} ; Every reserved words (GR0-GR7) "
                             "cannot be used as an operand of the macro instruction. "
                             "An operand of a macro must be a label in the program. (Spec. 2-4) {br}")
        .En(kSetWP, "{rec-head}{head}{2}{br}"
                    "GR0-GR7 are reserved words.  They cannot be used as an operand of the macro instruction. {br}"
                    "Every operand of macro instructions must be a label in the program. (Spec. of CASL2  2-4) {br}");

// F4 to F7 tell that an operand of IN and OUT must be a label. What most
// pipelines print for all four ("as F4"); each entry adds its own texts.
inline constexpr Msg kInOutLabelExpected =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}" IO_P2 "{br}")
        .Ja(kSetWP, "{rec-head}{head}" IO_P2 "{br}")
        .En("{head}" IO_I1 IO_O1 "{br}")
        .En(kSetWP, "{rec-head}{head}" IO_I1 IO_O1 "{br}");
// "AP" prints F5, F6 and F7 on two lines and an empty one.
inline constexpr Msg kInOutLabelExpectedAP =
    kInOutLabelExpected.Ja(kSetAP, "{head}" IO_P2 "{br}{br}").En(kSetAP, "{head}" IO_I1 "{br}" IO_O1 "{br}{br}");

// F4: "#" first.
inline constexpr Msg kInOutHex =
    kInOutLabelExpected
        .Ja(kSetNH, "{head}IN と OUT のオペランドはラベルで指定する。{br}(CASl2 の仕様　２・４){br}")
        .En(kSetNH, "{head}{br}An operand of IN must be a label in the program. {br}"
                    "An operand of OUT must be a label in the program. {br}(Spec. of CASl2: 2-4){br}")
        .En(kSetAP, "{head}" IO_I1 "{br}" IO_O1 "{br}");

// F5: a digit first.
inline constexpr Msg kInOutNumber =
    kInOutLabelExpectedAP
        .Ja(kSetNH, "{head}IN と OUT のオペランドはラベルで指定する。 {br}(CASl2 の仕様: ２・４){br}")
        .En(kSetNH, "{head}{br}An operand of IN must be a label in the program.  {br}"
                    "An operand of OUT must be a label in the program.  {br}(Spec. of CASL2: 2-4){br}")
        .Ja(kSetNW, "{head}: " IO_P2 "{br}")
        .En(kSetWP, "{rec-head}{head}" IO_I3 IO_O3 "{br}");

// F6: "+" or "-" and a digit first.
inline constexpr Msg kInOutSignedNumber =
    kInOutLabelExpectedAP
        .Ja(kSetNH, "{head}IN と OUT のオペランドはラベルで指定する。{br}（仕様２・４）{br}")
        .En(kSetNH, "{head}{br}An operand of IN must be a label in the program.  {br}"
                    "An operand of OUT must be a label in the program.  {br}(Spec. of CASL2: 2-4){br}")
        .Ja(kSetWP, "{rec-head}{head}" IO_P3 "{br}")
        .En(kSetWP, "{rec-head}{head}" IO_I1 IO_O3 "{br}");

// F7: a literal, in its four forms: "=#", "=" and a digit, "=" and a sign
// and a digit, "=" and an apostrophe.
inline constexpr Msg kInOutLiteralHex =
    kInOutLabelExpectedAP
        .Ja(kSetNH, "{head}IN と OUT のオペランドはラベルで指定する。{br}（仕様２・４）{br}")
        .En(kSetNH, "{head}An operand of IN must be a label in the program.  {br}"
                    "An operand of OUT must be a label in the program.  {br}(Spec. of CASl2: 2-4){br}")
        .Ja(kSetWP, "{rec-head}{head}" IO_P3 "{br}")
        .En(kSetWP, "{rec-head}{head}" IO_I1 IO_O3 "{br}");

// F7, "=" and a digit. It takes the AP line layout of kInOutLabelExpectedAP. Its WP English
// differs from F6 and "=#": a "{br}" sits between IO_I1 and IO_O3, so the WP record shows the IN
// and OUT sentences on separate lines.
inline constexpr Msg kInOutLiteralNumber =
    kInOutLabelExpectedAP
        .Ja(kSetNH, "{head}IN と OUT のオペランドはラベルで指定する。 {br}（仕様２・４）{br}")
        .En(kSetNH, "{head}{br}An operand of IN must be a label in the program.  {br}"
                    "An operand of OUT must be a label in the program.  {br}(Spec. of CASL2: 2-4){br}")
        .Ja(kSetWP, "{rec-head}{head}" IO_P3 "{br}")
        .En(kSetWP, "{rec-head}{head}" IO_I1 "{br}" IO_O3 "{br}");

// F7, "=" with a sign and a digit. Only NH texts are added. Every other pipeline prints what
// kInOutLabelExpectedAP gives: AP two lines and an empty one, WP the "{rec-head}" form, the rest
// the one-line pair. NH's English runs both sentences and the reference on one line.
inline constexpr Msg kInOutLiteralSigned =
    kInOutLabelExpectedAP
        .Ja(kSetNH, "{head}IN と OUT のオペランドはラベルで指定する。{br}（仕様２・４）{br}")
        .En(kSetNH, "{head}An operand of IN must be a label in the program.  "
                    "An operand of OUT must be a label in the program.  (Spec. of CASL2: 2-4){br}");

// F7, "=" and an apostrophe. AP's English puts a "{br}" right after "{head}", so the head stands
// alone, then the two sentences and an empty line. WP's English writes the OUT sentence in full
// rather than using a piece, which keeps the text identical however the pieces change.
inline constexpr Msg kInOutLiteralChars =
    kInOutLabelExpectedAP
        .Ja(kSetNH, "{head}IN と OUT のオペランドはラベルで指定する。{br}（仕様２・４）{br}")
        .En(kSetNH, "{head}An operand of IN must be a label in the program.  "
                    "An operand of OUT must be a label in the program.  (Spec. of CASL2: 2-4){br}")
        .En(kSetAP, "{head}{br}" IO_I1 "{br}" IO_O1 "{br}{br}")
        .En(kSetWP, "{rec-head}{head}" IO_I1 "An operand of OUT must be a label in the program. (Spec. of CASl2: 2-4) {br}");

// F8: no operand, before any error was counted; {2} the opcode.
inline constexpr Msg kInOutNoOperand =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}{2} はオペランドを二つ必要とする。  {br}")
        .Ja(kSetAP, "{head}{2} はオペランドを二つ必要とする。  {br}{br}")
        .Ja(kSetNW, "{head}: {2} はオペランドを二つ必要とする。  {br}")
        .Ja(kSetWP, "{rec-head}{head}: {br}{2} はオペランドを二つ必要とする。  {br}")
        .En("{head}{2} takes two operands. {br}")
        .En(kSetAP, "{head}{2} takes two operands. {br}{br}")
        .En(kSetWP, "{rec-head}{head}{br}{2} takes two operands. {br}");

// ---- The labels of the expansion (InOut1) -----------------------------------

// U1: operand 1 names no label of the program.
inline constexpr Msg kInOutUndefinedFirst =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}アドレス定数 {1} と一致するラベルが存在しない。{br}ラベルのミススペリングではありませんか？ {br}")
        .Ja(kSetNA, "{head}アドレス定数 {1} と一致するラベルが存在しない。ラベルのミススペリングではありませんか？ {br}")
        .Ja(kSetNW, "{head}アドレス定数 {q1} と一致するラベルが存在しない。ラベルのミススペリングではありませんか？ {br}")
        .Ja(kSetWP, "{rec-head}{s1}{head}アドレス定数 {q1} と一致するラベルが存在しない。{br}"
                    "ラベルのミススペリングではありませんか？ {br}{br}")
        .En(kSetNH, "{head}{q1} is an undefined address constant. {br}"
                    "No label or program name matches {q1}.{br}Make sure of your spelling of {q1}. {br}")
        .En(kSetAP, "{head}{q1}: Undefined address constant. {br}"
                    "An address constant does not match any existing label or program name. {br}"
                    "Make sure of your spelling of {q1}. {br}")
        .En(kSetNA, "{head}{q1} : Undefined address constant. {br}"
                    "The address constant does not mache any existing label or program name. {br}"
                    "Make sure of your spelling of {q1}. {br}")
        .En(kSetNW, "{head}{q1} is an undefined address constant. "
                    "No label or program name matches the address constant. "
                    "Make sure of your spelling of {q1}. {br}")
        .En(kSetWP, "{rec-head}{s1}{head}{br}{q1} is an undefined address constant. {br}"
                    "No label or program name matches the address constant. {br}"
                    "Make sure of your spelling of {q1}. {br}{br}");

// U2: operand 2 names no label of the program.
inline constexpr Msg kInOutUndefinedSecond =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}アドレス定数 {1} と一致するラベルが存在しない。{br}")
        .Ja(kSetNW, "{head}アドレス定数 {q1} と一致するラベルが存在しない。{br}")
        .Ja(kSetWP, "{rec-head}{s1}{head}{br}アドレス定数 {q1} と一致するラベルが存在しない。{br}")
        .En(kSetNH, "{head}No label or program name matches the address constant. {br}"
                    "The address constant does not match any existing label or program name. {br}")
        .En(kSetAP, "{head}{q1} : Undefined address contant. {br}"
                    "No label or program name matches the address contant. {br}{br}")
        .En(kSetNA, "{head}{q1} : Undefined address contant. {br}"
                    "No label or program name matches the address constant. {br}")
        .En(kSetNW, "{head}{q1} is an undefined address contant. "
                    "The address constant does not match any existing label or program name. {br}")
        .En(kSetWP, "{rec-head}{s1}{head}{br}{q1} is an undefined address constant. {br}"
                    "No label or program name matches the address constant. {br}");

// M: an operand is missing, before any error was counted; {2} the opcode.
inline constexpr Msg kInOutMissingFirst =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}{2} はオペランドを二つ必要とする。　{br}")
        .Ja(kSetNW, "{head}: {2} はオペランドを二つ必要とする。　{br}")
        .Ja(kSetWP, "{rec-head}{head}: {br}{2} はオペランドを二つ必要とする。　{br}")
        .En("{head}{2} takes two operands. {br}")
        .En(kSetWP, "{rec-head}{head}{br}{2} takes two operands. {br}");

// M for operand 2. It shares the common Japanese and English texts with kInOutMissingFirst. It
// gives NW no text of its own, so NW prints the common text without the ": " that the
// first-operand entry adds. Its WP texts also leave out the colon after "{head}".
inline constexpr Msg kInOutMissingSecond =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}{2} はオペランドを二つ必要とする。　{br}")
        .Ja(kSetWP, "{rec-head}{head}{br}{2} はオペランドを二つ必要とする。　{br}")
        .En("{head}{2} takes two operands. {br}")
        .En(kSetWP, "{rec-head}{head}{br}{2} takes two operands. {br}");

// N: an operand that cannot be a label at all.
inline constexpr Msg kInOutNotLabelFirst =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}{1} はアドレス定数ではない。{br}")
        .Ja(kSetNW, "{head}: {q1} はアドレス定数ではない。{br}")
        .Ja(kSetWP, "{rec-head}{s1}{head}: {br}{q1} はアドレス定数ではない。{br}")
        .En("{head}{1} is not an address constant. {br}")
        .En(kSetNW, "{head}{q1} is not an address constant. {br}")
        .En(kSetWP, "{rec-head}{s1}{head}{br}{q1} is not an address constant. {br}");

// N for operand 2. Unlike the first-operand entry, NA as well as NW prints the operand quoted
// ({q1}). WP's texts end with an empty line ("{br}{br}"), where the first-operand entry ends with
// a single "{br}".
inline constexpr Msg kInOutNotLabelSecond =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}{1} はアドレス定数ではない。{br}")
        .Ja(kSetNA | kSetNW, "{head}{q1} はアドレス定数ではない。{br}")
        .Ja(kSetWP, "{rec-head}{s1}{head}{br}{q1} はアドレス定数ではない。{br}{br}")
        .En("{head}{1} is not an address constant. {br}")
        .En(kSetNA | kSetNW, "{head}{q1} is not an address constant. {br}")
        .En(kSetWP, "{rec-head}{s1}{head}{br}{q1} is not an address constant. {br}{br}");

#undef IO_P2
#undef IO_P3
#undef IO_I1
#undef IO_O1
#undef IO_I3
#undef IO_O3

}  // namespace instructions::texts

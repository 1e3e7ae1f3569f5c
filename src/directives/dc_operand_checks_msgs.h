/*
 * Holds the texts the DC operand checks and the split report, each a constexpr Msg built by
 * chaining its kind, then its counter or the pipelines that file a record, then English and
 * Japanese texts. Some texts are tied to a pipeline set (narrow, wide, NH) and some are given with
 * no set. The checks pass their arguments in a fixed order: the trimmed text, the operand index,
 * and for length findings the counted length. Report fills the braces from those and writes the
 * finding on the pipeline's stream, counting it on the check state.
 */
#pragma once
// Findings of the DC operand checks and of the split. {1} is the trimmed
// operand text, {2} its 0-based index (printed as the constant number), {3}
// a length. The narrow texts serve "AP" and "NA", the wide ones "NaW", "NWW"
// and "WP"; no pipeline files records of them.

#include "directives/directive_msgs_common.h"

namespace directives::msg {

// The line lost its operand buffer between the steps.
inline constexpr Msg kNoOperandBuffer = Msg(Kind::PrgError)
                                            .Counts(Counter::Error)
                                            .Both("Prg. Error: NULL==OprndComChHP{br}The DC operand is expected.{br}");

// CheckHex reports this when HexDigitFault finds a character outside 0-9 and A-F, so a lower-case
// digit is caught here too. It then goes on to the length test, so one operand can draw both this
// and a length finding. For example "#12g" gets this finding and also kHexTooFew with {3} = 3. The
// same English and Japanese texts serve every pipeline, with only {head}, {k2} and {q1} filled.
inline constexpr Msg kHexDigit = Msg(Kind::Error)
                                     .Files({})
                                     .En("{head}{k2}: {q1}: "
                                         "A hexadecimal number is written in 0-9 and A-F. "
                                         "A hexadecimal number is written in capital letter. {br}")
                                     .Ja("{head}{k2}{q1} 16進数は 0-9 の数字と A-F の英大文字で記述する。{br}");

// Reported when the count after the '#' exceeds four. CheckHex counts the digits as the text's
// length minus one, so "#12345" has d = 6 - 1 = 5 and {3} prints 5. Lengths are bytes for narrow
// text and code units for wide text, so a multibyte character in a narrow operand adds more than
// one to the count. The wide texts break the line after the operand, and the narrow ones do not.
inline constexpr Msg kHexTooMany = Msg(Kind::Error)
                                       .Files({})
                                       .En(kSetNarrow,
                                           "{head}{k2} {q1} "
                                           "A hexadecimal number should be written in four letters. "
                                           "There are {3} letters in it. {br}")
                                       .Ja(kSetNarrow, "{head}{k2}{q1} 16進数は4文字で記述する。{3} 文字ある。{br}")
                                       .En(kSetWide,
                                           "{head}{k2} {q1} {br}"
                                           "A hexadecimal number should be written as four digits. {br}"
                                           "It has {3} digits. {br}")
                                       .Ja(kSetWide, "{head}{k2}{q1}{br}16進数は4桁で記述する。{br}{3} 文字ある。{br}");

// Fewer than four digits: one of them, and any other number.
inline constexpr Msg kHexTooFewOne = Msg(Kind::Error)
                                         .Files({})
                                         .En(kSetNarrow,
                                             "{head}{k2}: {q1} {br}"
                                             "A hexadecimal number is written "
                                             "as four digits. {br}"
                                             "It only has 1 digit. {br}")
                                         .En(kSetWide,
                                             "{head}{k2}: {q1} {br}"
                                             "A hexadecimal number should be written "
                                             "as four digits. {br}"
                                             "It only has 1 digit. {br}")
                                         .En(kSetNH,
                                             "{head}{k2}: {q1} "
                                             "A hexadecimal number is written as four digits. "
                                             "It only has 1 digit. {br}")
                                         .Ja("{head}{k2}{q1} 16進数は4文字で記述する。{3} 文字しかない。{br}");

// Reported for a digit count of zero, two or three. A count of exactly one takes kHexTooFewOne
// instead, whose English texts print the 1 fixed. A lone "#" has d = 1 - 1 = 0 and lands here with
// {3} = 0; "#12" gives {3} = 2. Four digits report no length finding at all. The Japanese text is
// shared by every pipeline and reads {3} like the English ones.
inline constexpr Msg kHexTooFew = Msg(Kind::Error)
                                      .Files({})
                                      .En(kSetNarrow,
                                          "{head}{k2}: {q1} {br}"
                                          "A hexadecimal number is written "
                                          "as four digits. {br}"
                                          "It has {3} digits. {br}")
                                      .En(kSetWide,
                                          "{head}{k2}: {q1} {br}"
                                          "A hexadecimal number should be written "
                                          "as four digits. {br}"
                                          "It has {3} digits. {br}")
                                      .En(kSetNH,
                                          "{head}{k2}: {q1} "
                                          "A hexadecimal number is written as four digits. "
                                          "It has {3} digits. {br}")
                                      .Ja("{head}{k2}{q1} 16進数は4文字で記述する。{3} 文字しかない。{br}");

// A number with stray characters (fewer than its digits), and a lone sign.
inline constexpr Msg kDecNonNumeral = Msg(Kind::Error)
                                          .Files({})
                                          .En(kSetNarrow,
                                              "{head}{k2}: {q1}: "
                                              "A non-numerical letter is found "
                                              "in the decimal constant. {br}")
                                          .Ja(kSetNarrow, "{head}{k2}:{q1}: 10進定数の中に数字以外の文字がある。{br}")
                                          .En(kSetWide,
                                              "{head}{k2}: {q1}: {br}"
                                              "A non-numerical character is found "
                                              "in the decimal constant. {br}")
                                          .Ja(kSetWide, "{head}{k2}:{q1}{br}: 10進定数の中に数字以外の文字がある。{br}")
                                          .En(kSetNH, "{head}{k2}: A non-numerical letter is found in the decimal constant. {br}")
                                          .Ja(kSetNH, "{head}{k2}10進定数の中に数字以外の文字がある。{br}");

// A text that reads like a label beginning with a digit.
inline constexpr Msg kDecNumeralFirst = Msg(Kind::Error)
                                            .Files({})
                                            .En(kSetNarrow,
                                                "{head}{k2}: "
                                                "A numeral cannot be used as the 1st letter of a label. "
                                                "A non-numeral character is found in the decimal number. {br}")
                                            .Ja(kSetNarrow,
                                                "{head}{k2}"
                                                "ラベルの先頭文字に数字は使えない。"
                                                "10進定数の中に数字以外の文字がある。  {br}")
                                            .En(kSetWide,
                                                "{prefix}{q1}{line}{k2}: "
                                                "A numeral cannot be the 1st letter of a label. "
                                                "A non-numeral character is found in the decimal number. {br}")
                                            .Ja(kSetWide,
                                                "{prefix}{q1}{line}{k2}"
                                                "ラベルの先頭文字に数字は使えない。"
                                                "10進定数の中に数字以外の文字がある。  {br}");

// CheckAdrConst tests only the text after its first character with NonUpAlnumPos, because the
// dispatch in CheckDcOperandTexts has already made sure the first is a capital letter. This
// finding does not stop the checks of the same operand. The length and the name lookup still
// follow, so "AB-C" can also be reported as undefined.
inline constexpr Msg kAdrConstLetters = Msg(Kind::Error)
                                            .Files({})
                                            .En("{head}{k2}: {q1} "
                                                "The address constant should be written "
                                                "in capital alphanumeric letters. {br}")
                                            .Ja("{head}{k2}{q1} ＊アドレス定数に使えるのは英大文字と数字。 {br}");

// Reported when the whole text, first letter included, is longer than eight. For example
// "ABCDEFGHI" gives {3} = 9. Like the letters finding, it does not end the check of the operand.
// The narrow, wide and NH pipelines each have their own English text, while one Japanese text
// serves all of them.
inline constexpr Msg kAdrConstLength = Msg(Kind::Error)
                                           .Files({})
                                           .En(kSetNarrow,
                                               "{head}{k2}: {q1} "
                                               "An address constant is written "
                                               "in 1 to 8 "
                                               "characters. "
                                               "It has {3} charcters. {br}")
                                           .En(kSetWide,
                                               "{head}{k2}: {q1} "
                                               "An address constant is written "
                                               "in 1 to 8 "
                                               "characters. "
                                               "There are {3} characters in it. {br}")
                                           .En(kSetNH,
                                               "{head}{k2}: {q1} "
                                               "An address constant is written in not more than "
                                               "eight letters. "
                                               "It is {3} letter(s). {br}")
                                           .Ja("{head}{k2}{q1} アドレス定数は８文字まで。 {3} 文字ある。 {br}");

// Reported when the lookup finds no target. For record pipelines, that lookup is ResolveDcName
// with kind kNone; the char table supplies its own lookup. CheckAdrConst then returns the error
// counter, and CheckDcOperandTexts returns that value at once when it is above zero, so the
// operands after this one go unchecked on this line. The NH texts add that only labels of the same
// program may serve as address constants.
inline constexpr Msg kAdrConstUndefined = Msg(Kind::Error)
                                              .Files({})
                                              .En(kSetNarrow,
                                                  "{head}{k2}: Undefined address constant {q1} "
                                                  "It is neither label nor program name. "
                                                  "Make sure of your spelling of {q1}. {br}")
                                              .En(kSetWide,
                                                  "{head}{k2}{q1}: Undefined address constant {br}"
                                                  "{q1} No label or program name matches {q1}. {br}"
                                                  "Make sure of your spelling of {q1}. {br}")
                                              .Ja("{head}{k2}{q1}  と一致するラベル又はプログラム名が存在しない。{br}"
                                                  "スペリングは正しいですか？ {br}")
                                              .En(kSetNH,
                                                  "{head}{k2}: Undefined address constant {q1} "
                                                  "It is neither label nor program name. "
                                                  "An address constant must be "
                                                  "one of the labels inside the program.  "
                                                  "Make sure of your spelling of {q1}. {br}")
                                              .Ja(kSetNH,
                                                  "{head}{k2}{q1}  と一致するラベル又はプログラム名が存在しない。{br}"
                                                  "アドレス定数としては同じプログラム内のラベルのみが使える。{br}"
                                                  "スペリングは正しいですか？ {br}");

// Text after the closing apostrophe, or a constant not closed.
inline constexpr Msg kCharConstAfterClose =
    Msg(Kind::Error)
        .Files({})
        .En(kSetNarrow,
            "{head}{k2}:   {q1}  {br}"
            "A character constant is not correctly closed. {br}"
            "An additional character is found to the right side "
            "of the constant. {br}"
            "A semicolon or comma or space "
            "is required as a delimiter. {br}"
            "Or the literal charcter constant "
            "is not correctly closed. {br}"
            "Note! Apostrophe.  If you want an apostrophe to appear "
            "within a character constant, "
            "you must type two apostrophes "
            "such as ('') in a row. {br}"
            "(Spec. of CASL2: 2.3 (4) String Constant){br}")
        .Ja("{head}{k2}  {q1}  "
            "文字定数が閉じた直後にさらに文字がある。 "
            "区切りとして空白又はコンマ又はセミコロンが必要。 "
            "あるいは、文字定数が正しく閉じていない。"
            "アポストロフィに着目：文字列定数の中では、"
            "アポストロフィ(')は２個続けて('')書く。"
            "仕様 2.3 (4) 文字定数 {br}")
        .En(kSetWide,
            "{head}{k2}:   {q1}  "
            "A character constant is not correctly closed. "
            "There is another "
            "character at the right side "
            "of the constant. "
            "A semicolon, comma or space "
            "is needed at the right side "
            "of the character constant. "
            "Or the literal string is not correctly closed. "
            "Note! Apostrophe.  If you want an apostrophe to appear "
            "within a character constant, "
            "you must type two apostrophes "
            "such as ('') in a row. "
            "(CASL2 Spec: 2.3  (4) String Constant) {br}")
        .Ja(kSetWide,
            "{head}{k2}  {q1}  "
            "文字定数が閉じた直後にさらに文字がある。 "
            "区切りとして空白又はコンマ又はセミコロンが必要。 "
            "あるいは、文字定数が正しく閉じていない。"
            "アポストロフィに着目：文字列定数の中では、"
            "アポストロフィ(')は２個続けて('')書く。"
            "CASL2 の仕様 2.3 (4) 文字定数 {br}")
        .En(kSetNH,
            "{head}{k2}:   {q1}  "
            "A string constant is not correctly closed. "
            "There is a string constant.  And there is another "
            "string at the right side of the string constant. "
            "Either a semicolon or a comma or a space "
            "is needed at the right side of the string constant. "
            "Or the literal string is not correctly closed. "
            "Note! Apostrophe.  If you want an apostrophe to appear "
            "within a string constant, you must type two apostrophes "
            "such as ('') in a row. "
            "Spec. of CASL2: 2.3  (4) String Constant {br}");

// An operand that begins with no character of a constant; an empty line
// comes first.
inline constexpr Msg kNonAlphanumeric = Msg(Kind::Error)
                                            .Files({})
                                            .En(kSetNarrow,
                                                "{br}{head}A non-alphanumeric character is found "
                                                "in {q1}. {br}"
                                                "It is not allowed to be used in CASL2. {br}")
                                            .Ja("{br}{head}CASL2 で使用できない文字が {q1} の中にある。{br}")
                                            .En(kSetWide,
                                                "{br}{head}A non-alphanumeric character is found "
                                                "in '{q1}'. "
                                                "It is not allowed in CASL2.  {br}")
                                            .Ja(kSetWide, "{br}{head}CASL2 で使用できない文字が {q1} の中にある。 {br}")
                                            .En(kSetNH,
                                                "{br}{head}A non-alphanumeric character is found "
                                                " in '{q1}'. "
                                                "It is not allowed in CASL2. {br}");

// Follows the finding above for a text that begins with a double quote (part
// of the same finding: it counts once).
inline constexpr Msg kStringConstExplained =
    Msg(Kind::Error)
        .En("A string constant, also called a literal string constant, "
            "is a sequence of characters surrounded by "
            "single quotes, as in 'ABC'. "
            "The literal string constant is not correctly closed. {br}")
        .Ja(kSetNarrow, "文字列定数（またはリテラル）は' で始まりで ' で閉じる。{br}")
        .Ja(kSetWide | kSetNH, "文字列定数（またはリテラル）は ' で始まりで ' で閉じる。{br}{br}")
        .En(kSetNH,
            "A string constant, also called a string constant, "
            "is a sequence of characters surrounded by "
            "single quotes, as in 'ABC'. "
            "The literal string constant is not correctly closed. {br}");

}  // namespace directives::msg

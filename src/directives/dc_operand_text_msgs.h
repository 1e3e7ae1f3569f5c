#pragma once
// Findings of the DC/DS operand text. {1} is the operand text at the time of
// the finding (blanks folded, comment cut). "WP" files a record of each, the
// other pipelines none.

#include "directives/directive_msgs_common.h"

namespace directives::msg {

// A character constant that runs to the end of the text. ("NH" prints the
// row first.)
inline constexpr Msg kCharConstNotClosed =
    Msg(Kind::Error)
        .Files(kSetWP)
        .En("{head}{q1}: "
            "The character constant is not correctly closed. "
            "Note! Apostrophe.  If you want an apostrophe to appear "
            "within a character constant, you must type two apostrophes "
            "such as ('') in a row. "
            "(Spec. 2.3 (4) Character Constant) {br}")
        .Ja("{head}{q1}: "
            "文字定数が正しく閉じていない。"
            "アポストロフィに着目。 "
            "アポストロフィ(')は２個続けて('')書く。 "
            "仕様 2.3 (4) 文字定数{br}")
        .En(kSetWP,
            "{head}{s1}{q1}: The character constant is not correctly closed. {rec-br}"
            "Note! Apostrophe.  If you want an apostrophe to appear within a character constant, "
            "you must type two apostrophes such as ('') in a row. {rec-br}"
            "(Spec. 2.3 (4) Character Constant) {br}")
        .Ja(kSetWP,
            "{head}{s1}{q1}: {rec-br}"
            "アポストロフィに着目: アポストロフィ(')は２個続けて('')書く。 （仕様 2.3 (4) 文字定数）{br}")
        .En(kSetNH,
            "{1}{br}{head}"
            "The string constant is not correctly closed. "
            "Note! Apostrophe.  If you want an apostrophe to appear "
            "within a string constant, you must type two apostrophes "
            "such as ('') in a row. "
            "(Specification 2.3 (4) String Constant) {br}")
        .Ja(kSetNH,
            "{1}{br}{head}"
            "文字定数が正しく閉じていない。"
            "アポストロフィに着目。 "
            "アポストロフィ(')は２個続けて('')書く。 "
            "仕様 2.3 (4) 文字定数{br}");

// A character constant with nothing between its apostrophes.
inline constexpr Msg kCharConstEmpty =
    Msg(Kind::Error)
        .Files(kSetWP)
        .En(kSetAP,
            "{head}{q1}: "
            "There is an empty character constant. "
            "The size of a character constant must be "
            "greater than zero. "
            "It is not allowed to be zero. "
            "(Spec. 2.3 (4) Character Constant) {br}")
        .Ja(kSetAP,
            "{head}{q1}: "
            "文字を1個も含まない文字定数がある。 "
            "文字定数の文字数は１個以上必要です。 "
            "０個は不可。 "
            "（仕様 2.3 (4) 文字定数）{br}")
        .En(kSetNA,
            "{head}{q1}: "
            "The length of a literal character constant "
            "must be more than zero. "
            "It is not allowed to be zero. "
            "(Spec. 2.3 (4) Character Constant) {br}")
        .Ja(kSetNA | kSetNW,
            "{head}{q1}: "
            "文字定数の文字数は１個以上必要。"
            "０個は不可。 "
            "仕様 2.3 (4) 文字定数{br}")
        .En(kSetNW,
            "{head}{q1}: "
            "The length of a literal character constant "
            "must be more than zero. "
            "It is not allowed to be zero. "
            "(Spec. of CASL2 2.3 (4) Character Constant) {br}")
        .En(kSetWP,
            "{head}{s1}{q1}: The size of a character constant must be greater than zero. {rec-br}"
            "* It is not allowed to be zero. {br}"
            "This instruction allocates a continuous area for the number of characters(> 0) "
            "in the character string.(Spec. 2.3 (4) Character Constant) {br}")
        .Ja(kSetWP,
            "{head}{s1}{q1}: {rec-br}"
            "文字定数の文字数は１個以上必要です。 ０個は不可。 （仕様 2.3 (4) 文字定数）{br}")
        .En(kSetNH,
            "{head}"
            "One or more characters must be contained "
            "in a character constant. "
            "It is not allowed that the length of "
            "of the character constant is zero. "
            "(Spec. of CASL2: 2.3 (4) Character Constant) {br}")
        .Ja(kSetNH,
            "{head}"
            "文字定数の文字数は１個以上必要です。"
            "０個は不可。 "
            "仕様 2.3 (4) 文字定数{br}");

}  // namespace directives::msg

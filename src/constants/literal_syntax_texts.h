#pragma once
// The findings of the literal syntax pass, the five pipelines side by side:
// the narrow model ("NA") first, then "AP", "NW" ("NaW"/"NWW"), "WP" and the
// char table ("NH"). Only "WP" files records, of M1, M5 and M6; their lines
// are the message lines without the head.
//
// Arguments: {1} the prepared operand text ({q1} quoted, {s1} the record's
// subject; the char table passes its row), {2} the hexadecimal digits read.

#include "model/message.h"

namespace constants::texts {

using findings::Kind;
using findings::kSetAP;
using findings::kSetNH;
using findings::kSetNW;
using findings::kSetWP;
using findings::Msg;
using findings::PipeSet;

// M1: the text after "=" is no literal.
inline constexpr Msg kLiteUnreadable =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}= と その直後の文字 {q1} の組み合わせは、リテラルにもラベルにも読み取れない。{br}"
            "リテラルは、一つの１０進定数、１６進定数　又は　{br}"
            "文字定数の前に等号（＝）を付けて記述する。{br}"
            "（CASL2言語の仕様   2.5 機械語命令）{br}"
            "したがって、ラベルはリテラル定数としては使えない。{br}")
        .En("{head}{q1} cannot be read as a literal. {q1} cannot be regaraded as a label or an address constant. {br}"
            "A literal can be described by attaching the equal sign (=) {br}"
            "before a decimal　constant, a hexadecimal constant or a character constant.{br}"
            "(Spec.of CASL2  2.5 Machine Language Instructions){br}"
            "So a label is excluded from a literal.{br}")
        .En(kSetAP,
            "{head}{q1} cannot be read as a literal. {q1} cannot be regaraded as a label or an address constant. {br}"
            "A literal can be described by attaching the equal sign (=) {br}"
            "before a decimal　constant, a hexadecimal constant or a character constant.{br}"
            "(Spec.of CASL2 　2.5 Machine Language Instructions){br}"
            "So a label is excluded from a literal.{br}")
        .En(kSetNW,
            "{head}{q1} cannot be read as a literal. {q1} cannot be regaraded as a label or an address constant. {br}"
            "A literal can be described by attaching the equal sign (=) {br}"
            "before a decimal constant, a hexadecimal constant or a character constant.{br}"
            "(Spec.of CASL2 　2.5 Machine Language Instructions){br}"
            "So a label is excluded from a literal.{br}")
        .Ja(kSetWP,
            "{s1}{head}= と その直後の文字 {q1} の組み合わせは、リテラルにもラベルにも読み取れない。{br}"
            "リテラルは、一つの１０進定数、１６進定数　又は　文字定数の前に等号（＝）を付けて記述する。{rec-br}"
            "（CASL2言語の仕様   2.5 機械語命令）{br}"
            "したがって、ラベルはリテラル定数としては使えない。{br}")
        .En(kSetWP,
            "{s1}{head}{q1} cannot be read as a literal. {br}"
            "{q1} cannot be regaraded as a label or an address constant. {rec-br}"
            "A literal can be described by attaching the equal sign (=) before a decimal　constant, "
            "a hexadecimal constant or a character constant.{br}"
            "(Spec.of CASL2 　2.5 Machine Language Instructions){br}")
        .Ja(kSetNH,
            "{head}= と その直後の文字 {q1} の組み合わせは、リテラルにもアドレス定数（ラベル）にも読み取れない。{br}"
            "リテラルは、一つの１０進定数、１６進定数　又は　{br}"
            "文字定数の前に等号（＝）を付けて記述する。{br}"
            "（CASL2言語の仕様   2.5 機械語命令）{br}"
            "したがって、ラベルはリテラル定数としては使えない。{br}")
        .En(kSetNH,
            "{head}={q1} cannot be read as a literal. {1} cannot be regaraded as an address constant or a label. {br}"
            "A literal can be described by attaching the equal sign (=) {br}"
            "before a decimal　constant, a hexadecimal constant or a character constant.{br}"
            "(Spec.of CASL2 　2.5 Machine Language Instructions){br}"
            "So a label with an equal sigh is excluded from a literal.{br}");

// M2: a decimal literal with another character.
inline constexpr Msg kLiteDecNonDigit =
    Msg(Kind::Error)
        .Files(PipeSet{})
        .Ja("{head}リテラル10進定数に 数字以外の文字がある。{br}")
        .En("{head}There is non-numeral letter in the literal decimal constant. {br}")
        .En(kSetNW | kSetWP, "{head}A non-numeral letter is found in the literal decimal constant. {br}")
        .Ja(kSetNH, "{head}リテラル10進定数に 数字以外の文字がある。{br}{br}")
        .En(kSetNH, "{head}A non-numeral letter is found in the literal decimal constant. {br}{br}");

// M3: a hexadecimal literal with another character.
inline constexpr Msg kLiteHexBadChar =
    Msg(Kind::Error)
        .Files(PipeSet{})
        .Ja("{head}リテラル16進定数は 0 - 9 の数字 と  A - F の英大文字を使う。{br}")
        .En("{head}A hexadecimal number is written in 0-9 and A-F. {br}")
        .Ja(kSetNH, "{head}リテラル16進定数は 0 - 9 の数字 と  A - F の英大文字を使う。{br}{br}");

// M4: a hexadecimal literal of other than four digits.
inline constexpr Msg kLiteHexDigits =
    Msg(Kind::Error)
        .Files(PipeSet{})
        .Ja("{head}リテラル16進定数は 4 桁で記述。{br}")
        .En("{head}A hexadecimal number should be written in four letters. {br}")
        .Ja(kSetNW | kSetWP, "{head}{br}リテラル16進定数は 4 桁で記述する。{br}{2} 桁ある。{br}{br}")
        .En(kSetNW | kSetWP, "{head}{br}A hexadecimal number should be written as four digits. {br}It has {2} digits. {br}{br}")
        .Ja(kSetNH, "{head}リテラル16進定数は 4 桁で記述。{br}{br}");

// M5: a character literal not closed.
inline constexpr Msg kLiteNotClosed =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}{q1}: リテラル文字定数が正しく閉じていない。文字定数の中でアポストロフィは二個続けて書く。{br}")
        .En("{head}{q1}:  The literal string constant is not correctly closed. "
            "A string constant starts with an apostrophe and end with another apostrophe. "
            "Two consecutive apostrophes('') is used as one apostrophe(') in a string constant.{br}")
        .Ja(kSetAP, "{head}{q1}  リテラル文字定数が正しく閉じていない。文字定数の中でアポストロフィ(')は2個続けて書く。{br}{br}")
        .En(kSetAP | kSetNW,
            "{head}{q1}  The literal string constant is not correctly closed. "
            "A string constant starts with an apostrophe and end with another apostrophe. "
            "Two consecutive apostrophes('') is used as one apostrophe(') in a string constant.{br}")
        .Ja(kSetNW, "{head}{q1}  リテラル文字定数が正しく閉じていない。文字定数の中でアポストロフィは2個続けて書く。{br}{br}")
        .Ja(kSetWP,
            "{s1}{head}{q1}  リテラル文字定数が正しく閉じていない。{br}"
            "文字定数の中でアポストロフィ(')は2個続けて書く。（仕様　２．３（４））{br}")
        .En(kSetWP,
            "{s1}{head}{q1}  The literal string constant is not correctly closed. {br}"
            "A string constant starts with an apostrophe and end with another apostrophe. "
            "Two consecutive apostrophes('') is used as one apostrophe(') in a string constant.{br}"
            "Spec. 2.3 (4): Apostrophes(') must be written twice consecutively.{br}")
        .Ja(kSetNH, "{head}{q1}  リテラル文字定数が正しく閉じていない。文字定数の中でアポストロフィは二個続けて書く。{br}")
        .En(kSetNH,
            "{head}{q1}  The literal string constant is not correctly closed. {br}"
            "A string constant starts with an apostrophe and end with another apostrophe. {br}"
            "Two consecutive apostrophes('') is used as one apostrophe(') in a string constant.{br}");

// M6: a character literal without characters.
inline constexpr Msg kLiteEmpty =
    Msg(Kind::Error)
        .Files(kSetWP)
        .Ja("{head}: リテラルの文字数は１個以上必要。０個は不可。{br}")
        .En("{head}The length must be more than zero in a literal character constant. It is not allowed to be zero. {br}")
        .Ja(kSetAP | kSetNW | kSetNH, "{head}リテラルの文字数は１個以上必要。０個は不可。{br}")
        .Ja(kSetWP, "{head}リテラルの文字数は１個以上必要です。０個は不可。{br}")
        .En(kSetNH,
            "{head}{br}The length must be more than zero in a literal character constant. It is not allowed to be zero. {br}");

}  // namespace constants::texts

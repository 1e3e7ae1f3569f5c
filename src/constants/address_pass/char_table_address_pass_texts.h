#pragma once
// The findings of the char-table address pass ("NH"). Its address-operand
// check is a check of its own (its forms, order and results differ from the
// record pipelines'), so its findings are entries of their own. Notes count
// in the third counter, as every "Note : " finding does.
//
// Arguments: {1} the operand as written ({q1} quoted), {2} a number (a
// length, a count of digits, a value), {k2} the operand number as a
// constant number, {3} a value.

#include "model/message.h"

namespace constants::texts {

using findings::Counter;
using findings::Kind;
using findings::Msg;

inline constexpr Msg kAdrNNonAlnum =
    Msg(Kind::Error)
        .Ja("{q1}: {head}アドレス定数に英大文字と数字以外の文字がある。{br}{br}")
        .En("{q1}: {head}An address constant should be written in capital alphanumeric letters. {br}"
            "A non alphanumeric letter is found in the address constant. {br}{br}");

inline constexpr Msg kAdrNLowercase =
    Msg(Kind::Error)
        .Ja("{q1} {head}アドレス定数の中に小文字がある。 \nCASL2 では小文字は使えない。{br}")
        .En("{q1} {head}A lowercase letter is found in the address constant. \n"
            "A lowercase letter cannnot be used in casl2. {br}");

// {2} the number of characters.
inline constexpr Msg kAdrNTooLong =
    Msg(Kind::Error)
        .Ja("{head}{q1}: アドレス定数は８文字以内の制限がある。 {2} 文字ある。 {br}")
        .En("{head}{q1}: An address constant must be 1 to 8 characters in length. There are {2} characters in it. "
            "{br}");

inline constexpr Msg kAdrNUndefined =
    Msg(Kind::Error)
        .Ja("{head}*アドレス定数 {q1} と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。{br}")
        .En("{head}{q1} Undefined address constant.   Neither the label nor the program name matches "
            "the address constant of '{q1}'. {br}"
            "The program name is a label.  It is at the left side of START assembler instruction. {br}");

inline constexpr Msg kAdrNHexDigit =
    Msg(Kind::Error)
        .Ja("{head}{q1} 16進数字に0-9又はA-F以外の文字がある。 {br}")
        .En("{head}{q1} A hexadecimal number is written in 0-9 nad A-F. {br}");

// Followed by kAdrNHexMissing (no digit) or kAdrNHexDigits ({2} digits).
inline constexpr Msg kAdrNHexLength =
    Msg(Kind::Error)
        .Ja("{head}{q1} １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) {br}")
        .En("{head}{q1} A hexadecimal nmuber should be written in four digits. \n(Spec. of CASL2: 2.3  (4)) {br}");
inline constexpr Msg kAdrNHexMissing =
    Msg(Kind::Error).Counts(Counter::None).Ja("# の右に記述がない。{br}").En("Missing a hex value after '#'.{br}");
inline constexpr Msg kAdrNHexDigits =
    Msg(Kind::Error).Counts(Counter::None).Ja("{2} 桁ある。{br}").En("It is only {2} digit(s). {br}");

// {2} the number of digits.
inline constexpr Msg kAdrNHexShort =
    Msg(Kind::Error)
        .Ja("{head}{q1} １６ 進数は ４ 桁で記述する。(CASL2 の仕様 2･3  (4)) \n{2} 桁しかない。{br}")
        .En("{head}{q1} A hexadecimal number should be written in four digits. (Spec. of CASL2: 2.3 (4)) {br}"
            "It is only {2} digit(s). {br}");

inline constexpr Msg kAdrNDecimalDigit =
    Msg(Kind::Error)
        .Ja("{head}\"{1}\" １０進数の中に数字以外の文字がある。{br}")
        .En("{head}\"{1}\" A non-numerical character is found in the decimal number. {br}");

inline constexpr Msg kAdrNSignedDecimalDigit =
    Msg(Kind::Error)
        .Ja("{head}: {q1}: １０進数の中に数字以外の文字がある。{br}")
        .En("{head}{q1}: A non-numerical character is found in the decimal number. {br}");

// An unsigned decimal constant outside -32768..65535.
inline constexpr Msg kAdrNDecimalRange =
    Msg(Kind::Note)
        .Ja("{head}10 進数の記述が 0 から 65535 までの範囲外にある。\n"
            "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n"
            "10 進数の記述が -32768 から 32767 のとき、"
            "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。 \n"
            "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  {br}")
        .En("{head}The decimal number is out of range. \n"
            "The range of a decimal number is from zerp to 65535.\n"
            "When a decimal number exceeds the range, its lower 16-bits is\n"
            "saved in memory. (Spec. of CASL2 2.3 (4)) \n"
            "When a decimal number is between -32768 and 32767 \n"
            "it is saved in memory as binary data in 16 bits. \n"
            "The 15th bit is the sign bit. (Spec. of Orvane) {br}");

// A signed decimal constant outside -32768..65535.
inline constexpr Msg kAdrNSignedDecimalRange =
    Msg(Kind::Note)
        .Ja("{head}10 進数の記述が 0 から 65535 までの範囲外にある。\n"
            "その下位 16 ビットが格納される。(仕様 １・２、 注の２)  {br}"
            "10 進数の記述が -32768 から 32767 のとき、\n"
            "16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。\n"
            "その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）{br}")
        .En("{head}The decimal number is out of range. \n"
            "The range of a decimal number is between zero and 65535. \n"
            "When a decimal number exceeds the range, its lower 16-bits is \n"
            "saved in a memory. (Spec. of 1.2, note 2) \n"
            "A decimal number between -32768 and 32767 \n"
            "is saved in a memory as a binary data in 16 digits. \n"
            "The 15th bit is a sign bit. (Spec. of Orvane) {br}");

inline constexpr Msg kAdrNLiteral =
    Msg(Kind::Error)
        .Ja("{head}= と その直後の文字 の組み合わせ {q1} は、リテラルにもラベルにも読み取れない。{br}")
        .En("{head}The = and the following letters cannot be read as a literal constant. {br}");

// A decimal literal outside -32768..32767; the line stays open. {k2} the
// operand, {3} the value.
inline constexpr Msg kLiteralNDecimalRange =
    Msg(Kind::Note)
        .Ja("{head}{k2}リテラル 十進定数 {3} が -32768 から 32767 までの範囲にないので、"
            "その下位１６ビットが格納される。（独自仕様）  ")
        .En("{head-}{k2}: The decimal number {3} is out of range. The decimal number {3} should be between -32768 "
            "and 32767. The lower 16 bits are saved in memory. (CASL2 Spec. orvane). ");

// The macro word list of a program is full: the expansion of this row would
// pass its end. {1} the words the list holds.
inline constexpr Msg kMacroWordsFullN =
    Msg(Kind::Error)
        .Ja("{head}プログラムが大きすぎて NH モードでは扱えない。"
            "IN, OUT, RPUSH, RPOP の展開は一つのプログラムにつき {1} 語までです。{br}")
        .En("{head}The program is too large for mode NH. "
            "The expansions of IN, OUT, RPUSH and RPOP are limited to {1} words in a program. {br}");

// A character constant with a byte that is no Shift-JIS character.
inline constexpr Msg kCharConstNotCp932N =
    Msg(Kind::Error)
        .Ja("{head}{q1} 文字定数の中に Shift-JIS の文字として読めないバイトがある。{br}")
        .En("{head}{q1} A byte that is not a Shift-JIS character is found in the character constant. {br}");

}  // namespace constants::texts

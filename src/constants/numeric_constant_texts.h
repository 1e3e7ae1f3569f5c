#pragma once
// The findings of the decimal and hexadecimal constant services, narrow form
// (kSetNarrow) and wide form (kSetWide) side by side.
//
// Arguments: {1} the text as passed ({q1} quoted, {s1} the record's
// subject), {2} a number (a count of digits or a value), {k3} the constant.
// The wide records keep the head lines ({rec-head}) except where noted.

#include "model/message.h"

namespace constants::texts {

using findings::Counter;
using findings::Kind;
using findings::kSetNarrow;
using findings::kSetWide;
using findings::Msg;

inline constexpr Msg kHexBadChar =
    Msg(Kind::Error)
        .Ja(kSetNarrow, "{head}: {k3}: {q1}:  16進数は 0-9 の数字と A-F の英大文字で記述する。{br}")
        .En(kSetNarrow,
            "{head}{k3}: {q1}: A hexadecimal number is written in 0-9 and A-F. "
            "A hexadecimal number is written in capital letter. {br}")
        .Ja(kSetWide,
            "{rec-head}{s1}{head}: {k3}: {br}"
            "{q1}: {br}"
            " 16進数は 0-9 の数字と A-F の英大文字で記述する。{br}"
            "16進数の中に 0-9 の数字と A-F の英大文字以外の文字がある。{br}")
        .En(kSetWide,
            "{rec-head}{s1}{head}{k3}: {br}"
            "{q1}: {br}"
            "A hexadecimal number is written in 0-9 and A-F. {br}"
            "A hexadecimal number is written in uppercase letter. {br}"
            "{rec-off}A non-numeric charcter is found in the hexadecimal number.{br}");

// The wide record of this finding carries no text lines.
inline constexpr Msg kHexTooLong =
    Msg(Kind::Error)
        .Ja("{rec-off}{s1}{head}{k3}{q1} 16進数は4文字で記述する。{2} 文字ある。{br}")
        .En(kSetNarrow,
            "{head}{k3} {q1} A hexadecimal number should be written in four letters. "
            "There are {2} letters in it. {br}")
        .En(kSetWide,
            "{rec-off}{s1}{head}{k3} {q1} A hexadecimal number should be written in four letters. {br}"
            "There are {2} letters in it. {br}");

inline constexpr Msg kHexEmpty =
    Msg(Kind::Error)
        .Ja("# の右に記述がない。{br}")
        .En(kSetNarrow, "There is no description at the right side of #. {br}")
        .En(kSetWide, "Missing a value after '#'. {br}");

// Followed by kHexTooShortOne (one digit) or kHexTooShortMany.
inline constexpr Msg kHexTooShort =
    Msg(Kind::Error)
        .Ja(kSetNarrow, "{head}{k3}{q1} 16進数は4文字で記述する。{2} 文字しかない。{br}")
        .En(kSetNarrow, "{head}{k3}: {q1} A hexadecimal number is written in four letters. ")
        .Ja(kSetWide,
            "{rec-head}{s1}{head}{k3}{br}"
            "{q1} : 16進数は4文字で記述する。{br}"
            "{2} 文字しかない。{br}")
        .En(kSetWide,
            "{rec-head}{s1}{head}{k3}: {br}"
            "{q1} {br}"
            "A hexadecimal number is written in four letters. {br}");
inline constexpr Msg kHexTooShortOne =
    Msg(Kind::Error).En("There is only one letter in it. {br}");
inline constexpr Msg kHexTooShortMany =
    Msg(Kind::Error).En("There are only {2} letters in it. {br}");

// A program error that counts an error; the same text in both languages.
// {n4} the line, {5} the constant index as passed.
inline constexpr Msg kHexConversionFailed =
    Msg(Kind::PrgError)
        .Counts(Counter::Error)
        .Both(kSetNarrow,
              "line {n4}: k={5}: {br}"
              "Prg. Error: Fail to wcstol();  *endptr is non LY0.{br}"
              "A non-numeric character is found, {br}so it cannot be converted into a numeric value.{br}")
        .Both(kSetWide,
              "line {n4}: k={5}: {br}"
              "* Prg. Error: Fail to wcstol(); *endptr is non LY0.{br}"
              "A non-numeric character is found, so it cannot be converted to a numeric value.{br}");

// {q1} is the text without its sign.
inline constexpr Msg kDecNonDigit =
    Msg(Kind::Error)
        .Ja(kSetNarrow, "{head}{k3}:{q1}: 10進定数の中に数字以外の文字がある。{br}")
        .En(kSetNarrow, "{head}{k3}: {q1}: A non-numerical character is found in the decimal constant. {br}")
        .Ja(kSetWide,
            "{rec-head}{s1}{head}{k3}:{br}"
            "{q1}: {br}"
            "10進定数の中に数字以外の文字がある。{br}")
        .En(kSetWide,
            "{rec-head}{s1}{head}{k3}: {br}"
            "{q1}: {br}"
            "A non-numerical letter is found in the decimal constant. {br}");

// {2} the value as read.
inline constexpr Msg kDecOutOfRange =
    Msg(Kind::Warning)
        .Ja(kSetNarrow,
            "{head}: {k3}: 十進定数 {2} が -32768 から 32767 までの範囲にないので、"
            "その下位１６ビットが格納される。（仕様2・3（４））  {br}")
        .En(kSetNarrow,
            "{head}{k3}: {2} The decimal number constant is out of range. "
            "It should be between -32768 and +32767. So its lower 16 bits are saved in memory. "
            "(CASL2 Spec: 2.3 (4)) {br}")
        .Ja(kSetWide,
            "{rec-head}{head}: {k3}: {br}"
            "十進定数 {2} が -32768 から 32767 までの範囲にないので、"
            "その下位１６ビットが格納される。（仕様2・3（４））  {br}")
        .En(kSetWide,
            "{rec-head}{head}{k3}: {2} {br}"
            "The decimal number constant is out of range. {br}"
            "It should be between -32768 and 32767. {br}"
            "So its lower 16 bits are saved in memory. {br}"
            "(CASL2 Spec: 2.3 (4)) {br}");

}  // namespace constants::texts

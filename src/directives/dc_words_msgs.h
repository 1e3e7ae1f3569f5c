#pragma once
// Findings of the DC word count and of the DC memory words. {1} is the
// operand text, {2} its 0-based index ({o2}: the 1-based number as an
// ordinal, passed as index + 1), {3} a number as read.

#include "directives/directive_msgs_common.h"

namespace directives::msg {

// A character constant handed over without its opening apostrophe (printed
// on the wide console in every pipeline). {2} is the first character.
inline constexpr Msg kCharCountNoApost =
    Msg(Kind::PrgError)
        .Counts(Counter::Error)
        .Files(kSetAll)
        .Both("{wide}{s1}Prg. Error: 文字列定数の先頭文字がアポストロフィ（’）で受け取ることになっている。{rec-br}"
              "　別文字で受け渡されている。{rec-br}"
              "　その文字は（{2}）であった。{br}");

// The word count of the wide pipelines (English in both languages, nothing
// filed).
inline constexpr Msg kCountEmptyOperand =
    Msg(Kind::Error).Files({}).Both("{head}\"{1}\": The {o2} operand at DC is empty in description.{br}");
inline constexpr Msg kCountUnknownOperand = Msg(Kind::Error).Files({}).Both("{head}\"{1}\": Unknown error of else. {br}");

// The memory words: an empty operand, a lone '#' or a lone sign (English in
// both languages).
inline constexpr Msg kWordsEmptyOperand =
    Msg(Kind::Error)
        .Both("{rec-head}{head}{br}"
              "{s1}{q1}: {br}"
              "The {o2} operand at DC is empty in description.{br}");

// An operand of no known kind (English in both languages).
inline constexpr Msg kWordsUnknownOperand = Msg(Kind::PrgError)
                                                .Counts(Counter::Error)
                                                .Both("{rec-head}Prg. Error: {line}{br}"
                                                      "Unknown else error at DC: {br}"
                                                      "\"{1}\"{br}"
                                                      "at the {o2} operand {br}");

// A decimal constant outside -32768..32767; {3} the number as read.
inline constexpr Msg kDecOutOfRangeNote =
    Msg(Kind::Note)
        .En(kSetNarrow,
            "{head}{k2}: {3} "
            "The decimal number constant is out of range. "
            "It should be between -32768 and 32767. "
            "So its lower 16 bits are saved in memory. "
            "(CASL2 Spec. 2.3 (4)) {br}")
        .Ja(kSetNarrow,
            "{head}{k2}十進定数 {3}"
            " が -32768 から 32767 までの範囲にないので、"
            "その下位１６ビットが格納される。（仕様2・3（４））  {br}")
        .En(kSetWide,
            "{rec-head}{head}{k2}: {3} {br}"
            "The decimal number constant is out of range. {br}"
            "It should be between -32768 and +32767. {br}"
            "So its lower 16 bits are saved in memory. {br-joined}(CASL2 Spec. 2.3 (4)) {br}")
        .Ja(kSetWide,
            "{rec-head}{head}{k2}{br}"
            "十進定数 {3} が -32768 から 32767 までの範囲にないので、"
            "その下位１６ビットが格納される。（仕様2・3（４））  {br}");

// An address constant that names nothing.
inline constexpr Msg kWordsAdrConstNotFound =
    Msg(Kind::Error)
        .En(kSetWide,
            "{rec-head}{head}{s1}{1} is not an address constant. {br}"
            "No label or program name matches "
            "the address constant of '{1}'. {br}")
        .Ja(kSetWide, "{rec-head}{head}: {s1}{br}アドレス定数 {1} と一致する ラベル が存在しない。{br}")
        .En(kSetAP,
            "{head}{q1} is not an address constant. {br}"
            "No label or program name matches {q1}. {br}")
        .Ja(kSetAP, "{head}: アドレス定数 {1} と一致する ラベル が存在しない。{br}")
        .En(kSetNA,
            "{head}{q1} : Undefined address constant. {br}"
            "No label or program name matches "
            "the address constant. {br}")
        .Ja(kSetNA, "{head}: アドレス定数 {q1} と一致する ラベル が存在しない。{br}");

// A character constant of no character (wide pipelines).
inline constexpr Msg kWordsCharConstEmpty =
    Msg(Kind::Error)
        .En("{rec-head}{head}{br}"
            "Character Const: 0 == count_mozi{br}"
            "{k2}: The size of the constant is zero, that is, the character constant is empty. {br}"
            "One or more characters must be contained in a character constant. {br}"
            "This instruction allocates a continuous area for the number of characters(> 0) "
            "in the character string.(Spec. of CASL2  2.3 (4) Character Constant）{br}")
        .Ja("{rec-head}{head}{br}"
            "0 == count_mozi{br}"
            "{head}{br}"
            "{k2}の文字列定数: サイズがゼロである。{br}"
            "文字列定数は文字数は1以上でなければならない。{br}"
            "文字列の文字数（＞０）分の連続した領域を確保する。（CASL2の仕様２．３（４）文字定数） {br}");

}  // namespace directives::msg

#pragma once
// The findings about blanks after a literal's sign and about unclosed
// literal character constants, the pipelines side by side: the narrow pass
// ("NA", "AP": kSetNarrow), the wide pass ("NaW"/"NWW", "WP": kSetWide, which
// files records) and the char table ("NH").
//
// Arguments: {1} the text the finding quotes ({q1}; {s1} the record's
// subject), {n2} the line for the texts that write "line=" themselves.

#include "model/message.h"

namespace constants::texts {

using findings::Kind;
using findings::kSetNarrow;
using findings::kSetNH;
using findings::kSetWide;
using findings::Msg;

// A blank or TAB right after "+", "-" or "#" (the working text quoted). The
// wide record keeps the first line only. The char table reports "=#" and a
// blank, without the row and with no line end after it.
inline constexpr Msg kSignBlank =
    Msg(Kind::Error)
        .Ja(kSetNarrow, "{head}{q1}: +, -, # 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。{br}")
        .En(kSetNarrow, "{head}{q1}: A space is found just after +, -, or #. {br}Delete the space to a figure.{br}")
        .Ja(kSetWide, "{s1}{head}{q1}: +, -, # 記号の直後に空白がある。{br}{rec-off}記号の直後、数字の直前にある空白を取り除くこと。{br}")
        .En(kSetWide,
            "{s1}{head}{q1}: A space is found just after +, -, or #. {br}"
            "{rec-off}Remove off the space at the left side of the figure.{br}")
        .Ja(kSetNH, "{head}１６進数を表す記号 # の直後に空白がある。# と１６進数数字の間にある空白を取り除くこと。")
        .En(kSetNH,
            "{head}Hex constants must have at least one hex digit. "
            "There is a space just after #. The # is a prefix of hexadecimal number. "
            "Remove off the space at the right side of the #. ");

// Finding 1: the character constant after "='" is not closed (the work
// buffer quoted). The wide record keeps its eight lines, head included.
inline constexpr Msg kCharConstNotClosed =
    Msg(Kind::Error)
        .Ja(kSetNarrow,
            "{head}{q1}: 文字定数が正しく閉じていない。 文字定数は文字列の両側をアポストロフィで囲む。{br}"
            "例１． :　'ABC'  （正）{br}"
            "例２． :  'ABC '' 123'  （正）{br}"
            "文字定数の中のアポストロフィ（'）は、二個続けて書く。CASL2の仕様：２．３　（４）{br}")
        .En(kSetNarrow,
            "{head}{q1}: A character constant is not correctly closed. "
            "The both ends of the constant must be enclosed by a pair of apostrophes.{br}"
            "Good Example 1.:  'ABC' {br}"
            "Good Example 2.:  'ABC '' 123'{br}"
            "Note: An apostrophye (') must be written twice consecutively in a character constant. "
            "Spec. of CASL2: 2.3 (4){br}")
        .Ja(kSetWide,
            "{rec-head}{s1}{head}{br}"
            "{q1}: 文字定数が正しく閉じていない。 {br}"
            "文字定数は文字列の両側をアポストロフィで囲む。{br}"
            "例１． :　'ABC'  （正）{br}"
            "例２． :  'ABC '' 123'  （正）{br}"
            "文字定数の中のアポストロフィ（'）は、二個続けて書く。{br}"
            "CASL2の仕様：２．３　（４）{br}"
            "{br}")
        .En(kSetWide,
            "{rec-head}{s1}{head}{q1}: {br}"
            "A character constant is not correctly closed. {br}"
            "The both ends of the constant must be enclosed by a pair of apostrophes. {br}"
            "Good Example 1.:  'ABC' {br}"
            "Good Example 2.:  'ABC '' 123'{br}"
            "Note: An apostrophye (') must be written twice consecutively in a character constant. {br}"
            "Spec. of CASL2: 2.3 (4){br}"
            "{br}");

// Finding 2: the same literal, as the pass reports it after finding 1. The
// narrow head is the checker's own ("エラー：　line=" / "Error: line=").
inline constexpr Msg kLiteralNotClosed =
    Msg(Kind::Error)
        .Ja(kSetNarrow,
            "エラー：　line={n2}: {q1}: リテラル文字定数が正しく閉じていない。{br}"
            "例１．：　='Ruby' {br}"
            "例２．：  ='Ruby '' 123'{br}")
        .En(kSetNarrow,
            "Error: line={n2}: {q1}: A literal charcter constant is not correctly closed.{br}"
            "Example 1.:  ='Ruby' {br}"
            "Example 2.:  ='Ruby '' 123'{br}")
        .Ja(kSetWide,
            "{s1}{head}{q1}: {br}"
            "正例１．：　='Ruby' {br}"
            "正例２．：  ='Ruby '' 123'{br}")
        .En(kSetWide,
            "{s1}{head}{q1}: A literal charcter constant is not correctly closed.{br}"
            "{rec-off}Good Example 1.:  ='Ruby' {br}"
            "Good Example 2.:  ='Ruby '' 123'{br}")
        // The char table's literal end without its apostrophe: one console
        // line, without the row.
        .Ja(kSetNH,
            "{head}リテラル文字定数が正しく閉じていない。 文字定数は文字列の両側をアポストロフィで囲む。"
            "たとえば、　='ABC' {br}")
        .En(kSetNH,
            "{head}A literal string constant is not correctly closed. "
            "The both ends of a literal string should be enclosed by an apostrophe. For example, ='ABC' {br}");

}  // namespace constants::texts

/*
 * Holds the findings of the DC operand-list check, each a constexpr Msg built by chained calls:
 * its kind, counter and filing set, default English and Japanese texts, and texts narrowed to
 * pipeline sets such as kSetWP or kSetNW. CheckDcOperandList reports the wrong-line and
 * empty-operand entries before reading the list. CheckDcList reports the rest while rewriting the
 * list: a doubled comma, a blank after a sign or '#', or a blank before more text stops the step
 * with 1. The trailing-comma note lets the rewrite and the split go on. Only the '#' and
 * constant-or-comment entries get a tail of the text rather than the whole list.
 */
#pragma once
// Findings of the DC operand list. "WP" files a record of each (its message
// lines include the head); the other pipelines none. {1} is the operand text
// as written unless an entry says otherwise.

#include "directives/directive_msgs_common.h"

namespace directives::msg {

// The step was called for a line that is not a DC line (no line end).
inline constexpr Msg kNotADcLine = Msg(Kind::PrgError)
                                       .Counts(Counter::Error)
                                       .Files({})
                                       .Both(kSetNarrow, "Prg. Error: ")
                                       .Both(kSetWide, "Prg. Error: A line at DC should have been called. ");

// Reported by CheckDcOperandList when the line has no operand store at index 0 or its operand text
// is empty. The step then returns 1 at once, so CheckDcList never runs and nothing is split. The
// report carries no argument, and no text here uses {1}. The default texts serve every pipeline,
// except that "NH" has its own English one. Unlike kNotADcLine above, this entry sets no counter
// and files a record for "WP".
inline constexpr Msg kDcOperandEmpty =
    Msg(Kind::Error)
        .Files(kSetWP)
        .En("{head}An constant operand is empty. {br}"
            "An constant operand is expected "
            "at the right side of DC instruction. {br}")
        .Ja("{head}DC 命令 の 右に オペランド(定数) の記述がない。{br}")
        .En(kSetNH,
            "{head}An constant operand is expected "
            "at the right side of the DC instruction. {br}");

// Two commas in a row; in "WP" {1} quoted, as written.
inline constexpr Msg kDupCommaAdjacent = Msg(Kind::Error)
                                             .Files(kSetWP)
                                             .En("{head}Duplication of comma. {br}")
                                             .Ja("{head}コンマの連続 {br}")
                                             .En(kSetWP, "{rec-head}{head}{rec-br}{s1}{q1} Duplication of comma. {br}")
                                             .Ja(kSetWP, "{rec-head}{head}{rec-br}{s1}{q1} コンマの連続 {br}");

// Two commas with blanks between them.
inline constexpr Msg kDupCommaSpaced = Msg(Kind::Error)
                                           .Files(kSetWP)
                                           .En("{head}Duplication of comma. {br}")
                                           .Ja("{head}コンマの連続 {br}")
                                           .En(kSetWP, "{rec-head}{head}{rec-br}Duplication of comma. {br}")
                                           .Ja(kSetWP, "{rec-head}{head}{rec-br}コンマの連続 {br}");

// A sign followed by a blank.
inline constexpr Msg kBlankAfterSign =
    Msg(Kind::Error)
        .Files(kSetWP)
        .En(kSetAP | kSetNA,
            "{head}There is a space after a sign mark(+, -). "
            "Remove off the space123. {br}")
        .Ja(kSetAP | kSetNA, "{head}正負符号の直後に空白がある。空白を取り除くこと。{br}")
        .En(kSetNW, "{head}A space after a sign mark(+, -) is found. {br}Delete the space. {br}")
        .Ja(kSetNW, "{head}正負符号の直後に空白がある。{br}空白を取り除くこと。{br}")
        .En(kSetWP,
            "{rec-head}{head}{br}"
            "A space is found at the right side of the sign mark(+, -). {br}"
            "Remove off the space. {br}")
        .Ja(kSetWP, "{rec-head}{head}{br}正負符号の直後に空白がある。空白を取り除くこと。{br}");

// '#' followed by a blank; {1} is the text from the '#' on.
inline constexpr Msg kBlankAfterHexMark =
    Msg(Kind::Error)
        .Files(kSetWP)
        .En(kSetNarrow,
            "{head}Hex constants must have at least one hex digit. "
            "There is a space just after #. The # is a prefix of hexadecimal number. "
            "Remove off the space at the right side of the #. {br}")
        .Ja(kSetNarrow,
            "{head}１６進数を表す記号 # の直後に空白がある。"
            "# と１６進数数字の間にある空白を取り除くこと。{br}")
        .En(kSetNW,
            "{head}Hex constants must have at least one hex digit. {br}"
            "A space just after # is found. The # is a prefix of hexadecimal number. {br}"
            "Delete the space at the right side of the #. {br}")
        .Ja(kSetNW,
            "{head}１６進数を表す記号 # の直後に空白がある。{br}"
            "# と１６進数数字の間にある空白を取り除くこと。{br}")
        .En(kSetWP,
            "{rec-head}{head}{s1}{q1}{br}"
            "Hex constants must have four hex digits. {br}"
            "The # is a prefix of hexadecimal number. {br}"
            "Remove off the space at the right side of the #. {br}")
        .Ja(kSetWP,
            "{rec-head}{head}{s1}{br}"
            "１６進数を表す記号 # の直後に空白がある。{br}"
            "# と１６進数数字の間にある空白を取り除くこと。{br}");

// A comma that ends the list (a note).
inline constexpr Msg kTrailingComma =
    Msg(Kind::Note)
        .Files(kSetWP)
        .En(kSetNarrow,
            "{head}{q1} "
            "The comma is of no use at the end of the constant. "
            "Because there is not any constant description "
            "at the right side of the comma. {br}")
        .Ja("{head}{q1} コンマの右に 定数 がないのだからコンマは不要です。 {br}")
        .En(kSetNW,
            "{head}{q1} "
            "The comma at the end of the constant is unnecessary "
            "because no further constants follow it. {br}")
        .En(kSetWP,
            "{rec-head}{head}{br}{s1}{q1} {br}"
            "The comma at the end of the constant is unnecessary because no further constants follow it. {br}")
        .Ja(kSetWP, "{rec-head}{head}{br}{s1}{q1} {br}コンマの右に 定数 がないのだからコンマは不要です。 {br}");

// A blank followed by more text: a constant without its comma, or a comment
// without its ';'. {1} is the text after the blank.
inline constexpr Msg kConstantOrComment =
    Msg(Kind::Error)
        .Files(kSetWP)
        .En(kSetNW,
            "{head}: \"{1}\" : "
            "Is this a constant or a comment?  {br}"
            "You should clarify your intention. {br}"
            "If \"{1}\" is a constant, {br}"
            "a comma is needed at the left side of the constant.  {br}"
            "If this is a comment, a semicolon is needed there. {br}"
            "Multiple operands of DC insturction are separated by a comma.  {br}"
            "Example:  LABEL DC 22, 55, 'abc', 88 ; Comments {br}")
        .Ja(kSetNW,
            "{head}: \"{1}\" が定数ならば、"
            "定数の前にコンマが必要です。 {br}"
            "定数でないならばセミコロン；を記述して"
            "明示的に注釈にすること。（推奨） {br}"
            "定数 DC 命令の複数のオペランドはコンマで区切る。{br}"
            "例： LABEL DC 22, 55, 'abc', 88 ; コメント{br}")
        .En(kSetWP,
            "{rec-head}{head}{s1}{q1}{br}"
            "Is this a constant or a comment?  You should clarify your intention. {br}"
            "If {q1} is a constant, {br}"
            "a comma is needed at the left side of the constant.  {br}"
            "If this is a comment, a semicolon is needed at the top of the comment. {br}"
            "Each of the multiple operands of DC insturction is separated by a comma.  {br}"
            "Example:  LABEL DC 22, 55, 'abc', 88 ; Comments {br}")
        .Ja(kSetWP,
            "{rec-head}{head}{s1}{br}"
            "{q1} が定数ならば、{br}"
            "定数でないならばセミコロン；を記述して{br}"
            "定数 DC 命令の複数のオペランドはコンマで区切る。{br}"
            "　例： LABEL DC 22, 55, 'abc', 88 ; コメント{br}")
        .En(kSetNH,
            "{head-}: \"{1}\" : "
            "Is this a constant or a comment?  "
            "You should clarify your intention. "
            "If \"{1}\" is a constant, "
            "a comma is needed at the left side of the constant.  "
            "If this is a comment, a semicolon is needed there. "
            "Multiple operands of DC insturction are separated by a comma.  "
            "Example:  LABEL DC 22, 55, 'abc', 88 ; Comments {br}")
        .Ja(kSetNH,
            "{head}: \"{1}\" が定数ならば、"
            "定数の前にコンマが必要です。 "
            "定数でないならばセミコロン；を記述して"
            "明示的に注釈にすること。（推奨） "
            "定数 DC 命令の複数のオペランドはコンマで区切る。"
            "　例： LABEL DC 22, 55, 'abc', 88 ; コメント{br}");

}  // namespace directives::msg

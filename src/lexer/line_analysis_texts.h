#pragma once
// The findings of line analysis, one entry each (model/message.h): per
// language the pieces every pipeline prints, and the variants some
// pipelines print instead. A check names the entry and its arguments; line
// ends, record lines and the console door are in the entries.
//
// The texts are the system's own, typos included. "\u3000" is the
// full-width space that belongs to a Japanese text.

#include "model/message.h"

namespace lexer::texts {

using findings::Kind;
using findings::kSetAll;
using findings::kSetAP;
using findings::kSetNA;
using findings::kSetNarrow;
using findings::kSetNH;
using findings::kSetNone;
using findings::kSetNW;
using findings::kSetWide;
using findings::kSetWP;
using findings::Msg;

// ---- Normalising pass: a source without code ----------------------------------
// Counted in the session data; the narrow pipelines file a narrow record.
inline constexpr Msg kEmptySource =
    Msg(Kind::Error)
        .FilesNarrow(kSetNarrow)
        .Ja("エラー：\u3000アセンブラは準備完了、 ソースコードの記述がない。 {br}")
        .En("Error: The source code is empty.  The assembler is ready to go!{br}")
        .En(kSetNarrow, "Error: The source code is empty.{br}  The assembler is ready to go! {br}");

// ---- An operand field longer than the inline store ----------------------------
// {n1} the line, {2} the field's length, {3} the characters the store keeps.
// The split of a wide line: a warning that counts nothing, as its copy is
// refreshed later.
inline constexpr Msg kSplitFieldTooLong =
    Msg(Kind::Warning)
        .Counts(findings::Counter::None)
        .Files(kSetNone)
        .Ja("警告: {n1}行目：Orvaneの仕様よりも長い行がある。 {2} 文字ある。"
            "{3} 文字まで読取り、それ以降の文字は読み捨てる。{br}")
        .En("Warning: line {n1}: There are {2} characters in the line. "
            "The Spec. of Orvane has a length limit for every line. "
            "The assembler reads {3} characters or less a line. "
            "This might have caused an error for all your intention. {br}");
// The copy the later steps read: a warning that counts nothing by itself;
// the cut it warns about is the error below.
inline constexpr Msg kCopyFieldTooLong =
    Msg(Kind::Warning)
        .Counts(findings::Counter::None)
        .Files(kSetNone)
        .Ja(kSetNarrow,
            "警告: {n1}行目：仕様の規定よりも長い行がある。 {2} 文字ある。"
            "{3} 文字まで読取り、それ以降の文字は読み捨てる。{br}")
        .En(kSetNarrow,
            "Warning: line {n1}: There are {2} characters in the line. "
            "The Spec. of orvane has a length limit in a line. "
            "The assembler reads {3} characters or less in a line. "
            "This might have caused an error for all your intention. {br}")
        .Ja(kSetWide,
            "（規定の文字の長さ、文字数）＝（{3}, {2}）{br}"
            "警告: {n1}行目：{2} 文字ある。Orvaneの仕様の規定よりも長い行がある。 "
            "{3} 文字まで読取り、それ以降の文字は読み捨てる。{br}")
        .En(kSetWide,
            "（規定の文字の長さ、文字数）＝（{3}, {2}）{br}"
            "Warning: line {n1}: There are {2} characters in the line. "
            "The Spec. of Orvane has a length limit in every line. "
            "The assembler reads {3} characters or less a line. "
            "This might have caused an error for all your intention. {br}");

// A program must not run with a cut operand field: the cut is an error of
// its own, with the error prefix, filed so that the loops that print the
// message list again show it. {n1} the line, {2} the field's length, {3}
// the characters kept.
inline constexpr Msg kFieldCut =
    Msg(Kind::Error)
        .Ja("{head}オペランドが {3} 文字で切られた（{2} 文字ある）。行を短くすること。{br}")
        .En("{head}The operand field is cut after {3} of its {2} characters. Shorten the line. {br}");

// ---- Opcode word check ------------------------------------------------------------
// {1} the opcode word. The narrow English text ends with "\n" and no line end.
inline constexpr Msg kNotInstruction =
    Msg(Kind::Error)
        .Ja("{head-}{q1} は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  "
            "正しい 命令語 の記述が必要です。 {br}")
        .En("{head-}{q1} is not an assembler, machine, or macro instruction. \n{br}")
        .En(kSetNarrow,
            "{head-}{q1} is not an assembler, machine, or macro instruction. \n"
            "A valid instruction code is required. \n");
// A full-width space in the word, found by the check itself.
inline constexpr Msg kZenSpaceInOp = Msg(Kind::Error)
                                         .Ja("Error: 全角の空白文字がある。{br}")
                                         .En("Error: A full-width letter is found. {br}")
                                         .En(kSetNarrow, "Error: A full-width space is found.{br}");
// A comment mark behind an instruction without operand; {1} the faulty
// form with the blank. The wide form breaks the lines where the narrow one
// runs on.
inline constexpr Msg kNoOprndSemicolon =
    Msg(Kind::Error)
        .Ja("{prefix}{q1}オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する"
            "コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。{br}"
            "例１： RPUSH ;GR1-GR7\u3000の内容をスタックへ格納 (正）{br}"
            "例２： RPUSH;GR1-GR7\u3000の内容をスタックへ格納 (誤）{br}"
            "仕様２．１（４）表の３行目{br}")
        .En("{prefix}{q1}: NOP, RPUSH, RPOP, RET and END do not take any operand, but a space. "
            "One space or more are expected between the opcode and a comment mark(;).{br}"
            "Example 1: RPUSH ;Comments (Good){br}"
            "Example 2: RPUSH;Comments  (Error){br}"
            "Spec. 2. 1, Table (4) Row 3.{br}")
        .Ja(kSetWide,
            "{prefix}{q1}{br}"
            "オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する{br}"
            "コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。{br}"
            "例１： RPUSH ;GR1-GR7\u3000の内容をスタックへ格納 (正）{br}"
            "例２： RPUSH;GR1-GR7\u3000の内容をスタックへ格納 (誤）{br}"
            "仕様２．１（４）表の３行目{br}")
        .En(kSetWide,
            "{prefix}{q1}: {br}"
            "NOP, RPUSH, RPOP, RET, and END do not take any operand, but a space at the right side. {br}"
            "One space or more are expected between the opcode and a comment mark(;).{br}"
            "Example 1: RPUSH ;Comments (Good){br}"
            "Example 2: RPUSH;Comments  (Error){br}"
            "Spec. 2. 1, Table (4) Row 3.{br}");
// A lowercase letter in the word {1}; the Japanese record starts after ": ".
inline constexpr Msg kLowercaseInOp = Msg(Kind::Error)
                                          .Ja("{head}: {rec-here}演算子 {1} の中に小文字がある。{br}")
                                          .En("{head}A lowercase letter is found. in {1}. {br}")
                                          .En(kSetNarrow, "{head}A lowercase letter is found in '{1}'. {br}");
// A comma right behind the word: files nothing; the narrow text leaves its
// line open.
inline constexpr Msg kCommaAfterOp =
    Msg(Kind::Error)
        .Files(kSetNone)
        .Ja(kSetNarrow, "{head}演算子の右は空白にする。コンマは不要です。 ")
        .En(kSetNarrow, "{head}A space is expected at the right side of the opcode. A comma is of no use. ")
        .Ja(kSetWide, "{head}演算子の右は空白にする。コンマは不要です。 {br}")
        .En(kSetWide, "{head}A space is expected at the right side of the opcode. A comma is of no use. {br}");

// ---- Literal figures: a blank after =+, =- or =# ---------------------------------
// {1} the working text after the edit. The wide English text leaves its line
// open.
inline constexpr Msg kSpaceAfterSign =
    Msg(Kind::Error)
        .Ja("{s1}{head}{q1}: =+, =-, =# 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。{br}")
        .En(kSetNarrow,
            "{s1}{head}{q1}: There is a space just after =+, =-, or =#. "
            "Remove off the space at the left side of the literal figure.{br}")
        .En(kSetWide,
            "{s1}{head}{q1}: A space is found just after =+, =-, or =#. "
            "Remove off the space at the right side of the literal figure. ");

// ---- Operand slots: a literal character constant not closed ----------------------
// {1} the copy of the operand field.
inline constexpr Msg kLiteRunsToEnd =
    Msg(Kind::Error)
        .Ja("{s1}{head}{q1}: リテラル文字定数が正しく閉じていない。{br}")
        .En("{s1}{head}{q1}: The literal string constant is not correctly closed. {br}")
        .En(kSetNA | kSetAP, "{s1}{head}{q1}: A literal character constant is not correctly closed. {br}")
        .En(kSetNH, "{s1}{head}{q1}: This literal character constant is not correctly closed. {br}");
inline constexpr Msg kLiteStrayAfter =
    Msg(Kind::Error)
        .Ja("{s1}{head}{q1}: リテラル文字定数が正しく閉じていない。 {br}")
        .En("{s1}{head}{q1}: A literal charcter constant is not correctly closed. {br}")
        .En(kSetNA | kSetAP, "{s1}{head}{q1}: The literal charcter constant is not correctly closed. {br}");

// ---- Full-width character checks ---------------------------------------------------
// The services print in the door of their own width whatever pipeline calls
// them: the narrow members as "NA" does, the wide ones as "NaW" does. {1} the
// text tested, {2} the line index where a member prints the bare number.

// AnalystZenKakuMoziStrA: one line.
inline constexpr Msg kZenMoziStrA =
    Msg(Kind::Error)
        .Ja("{head}{q1}:  の中に全角の文字がある。 CASL2では全角の文字は使えない。@\u3000{br}")
        .En("{head}{q1}: A full-width character is found. "
            "A full-width  character is not allowed in an identifier of CASL2. @ "
            "It should be deleted or replaced with a half-width character. {br}");
// AnalystZenKMoziA: one line.
inline constexpr Msg kZenKMoziA =
    Msg(Kind::Error)
        .Ja("{head}{q1}:  の中に全角の文字がある。 CASL2では全角の文字は使えない。@\u3000{br}")
        .En("{head}{q1}: A full-width character is found in the word. "
            "This character is not allowed in an identifier of casl2. @ "
            "Remove off the full-width character in the word. {br}");
// AnalystZenKakuMoziStrW: files nothing.
inline constexpr Msg kZenMoziStrW = Msg(Kind::Error)
                                        .Files(kSetNone)
                                        .Ja("{head}{q1}:  の中に全角の文字がある。 {br} CASL2では全角の文字は使えない。{br}")
                                        .En("{head}{q1}: A full-width character is found. {br}"
                                            "This character is not allowed to use in CASL2. {br}"
                                            "It should be deleted. {br}");
// AnalystZenKMoziW: English puts the number right behind the prefix,
// without "line ". The record keeps every printed line.
inline constexpr Msg kZenKMoziW = Msg(Kind::Error)
                                      .Ja("{rec-head}{s1}{prefix}{line}{q1}: {br}"
                                          " の中に全角の文字がある。{br}"
                                          " CASL2では全角の文字は使えない。{br}"
                                          " CASL2では半角の空白を使う。{br}")
                                      .En("{rec-head}{s1}{prefix}{n2}{q1}: {br}"
                                          "A full-width character is found in the word. {br}"
                                          "This character is not allowed in CASL2. {br}"
                                          "Remove off the full-width character. {br}"
                                          "A half-width space is allowed in CASL2.  {br}");
// AnalystZenKSpace20 and AnalystZenKSpace20W: the head, a line with the
// quoted text, then the explanation; the record keeps every printed line.
inline constexpr const char kZenSpace20Ja[] =
    "{rec-head}{s1}{prefix}{line}{br}"
    "{q1} の中に全角の空白がある。{br}"
    "CASL2には全角の空白は使えない。\u3000{br}"
    "CASL2では半角の空白を使う。{br}";
inline constexpr Msg kZenSpace20 = Msg(Kind::Error)
                                       .Ja(kZenSpace20Ja)
                                       .En("{rec-head}{s1}{prefix}{n2}: {q1}{br}"
                                           "A full-width space is found. {br}"
                                           "It is not allowed to be used in CASL2. {br}"
                                           "A half-width space is allowed to be used in casl2.  {br}"
                                           "A full-width space should be deleted or replaced with a half-width space. {br}");
inline constexpr Msg kZenSpace20W =
    Msg(Kind::Error)
        .Ja(kZenSpace20Ja)
        .En("{rec-head}{s1}{prefix}{n2}: {q1}{br}"
            "A full-width space in the word. {br}"
            "It is not allowed to be used in casl2. {br}"
            "A half-width space is allowed to be used in casl2.  {br}"
            "The full-width space should be deleted or replaced with a half-width space. {br}");
// AnalystZenKSpace20NA (narrow) and AnalystZenKSpace20NW (wide): the
// Japanese text is one printed line that the wide record keeps as four.
inline constexpr Msg kZenSpace20N =
    Msg(Kind::Error)
        .Ja("{head}{q1}{rec-br} の中に全角の空白がある。{rec-br} CASL2には全角の空白は使えない。\u3000{rec-br}"
            " CASL2では半角の空白を使う。{br}")
        .En(kSetNarrow,
            "{head}{q1}: A full-width is found. It is not allowed to be used in CASL2. "
            "The full-width space should be deleted or replaced with a half-width space.  {br}")
        .En(kSetWide,
            "{head}{q1}: {br}"
            "A full-width space is found in {q1}.{br}"
            "A full-width space is not allowed to be used in CASL2. {br}"
            "A full-width space should be deleted or replaced with a half-width space.  {br}"
            "{br}");

}  // namespace lexer::texts

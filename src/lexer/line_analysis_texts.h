#pragma once
// The texts of the findings of line analysis, Japanese and English, with the
// variants some pipelines print instead (findings::Wording). A check picks
// its text by the pipeline it runs in; the layouts (line ends, order of the
// pieces) are in the checks, next to the texts they print.
//
// The texts are the system's own, typos included. "\u3000" is the
// full-width space that belongs to a Japanese text.

#include <string_view>

#include "model/finding_pipeline.h"

namespace lexer::texts {

using findings::kSetAll;
using findings::kSetAP;
using findings::kSetNA;
using findings::kSetNarrow;
using findings::kSetNH;
using findings::kSetNW;
using findings::kSetWide;
using findings::kSetWP;
using findings::Wording;

// ---- Normalising pass: a source without code (error) ---------------------------
// The narrow English text has a second line.
inline constexpr Wording kEmptySource =
    Wording("エラー：\u3000アセンブラは準備完了、 ソースコードの記述がない。 ",
            "Error: The source code is empty.  The assembler is ready to go!")
        .En(kSetNarrow, "Error: The source code is empty.");
inline constexpr Wording kEmptySourceLine2 = Wording("", "").En(kSetNarrow, "  The assembler is ready to go! ");

// ---- Split and copy: an operand field longer than the inline store -------------
inline constexpr std::string_view kLongLineHeadJ = "警告: ";
inline constexpr std::string_view kLongLineHeadE = "Warning: ";
inline constexpr std::string_view kLongLineTailJ = "行目：";
inline constexpr std::string_view kLongLineThereAreE = ": There are ";
inline constexpr std::string_view kLongLineCharsE = " characters in the line. ";
inline constexpr std::string_view kLongLineCharsJ = " 文字ある。";
inline constexpr std::string_view kLongLineReadsJ = " 文字まで読取り、それ以降の文字は読み捨てる。";
inline constexpr std::string_view kLongLineReadsE = "The assembler reads ";
inline constexpr std::string_view kLongLineIntentionE = "This might have caused an error for all your intention. ";
// The split of a wide line.
inline constexpr std::string_view kSplitLongJ = "Orvaneの仕様よりも長い行がある。 ";
inline constexpr std::string_view kSplitLongE = "The Spec. of Orvane has a length limit for every line. ";
inline constexpr std::string_view kSplitLessE = " characters or less a line. ";
// The copy into the inline store; the wide form starts with a line of its own.
inline constexpr std::string_view kCopyLimitsW1 = "（規定の文字の長さ、文字数）＝（";
inline constexpr std::string_view kCopyLimitsW2 = ", ";
inline constexpr std::string_view kCopyLimitsW3 = "）";
inline constexpr Wording kCopyLong = Wording("Orvaneの仕様の規定よりも長い行がある。 ",
                                             "The Spec. of Orvane has a length limit in every line. ")
                                         .Ja(kSetNarrow, "仕様の規定よりも長い行がある。 ")
                                         .En(kSetNarrow, "The Spec. of orvane has a length limit in a line. ");
inline constexpr Wording kCopyLess =
    Wording(" characters or less a line. ").En(kSetNarrow, " characters or less in a line. ");

// ---- Opcode word check ------------------------------------------------------------
// After the quoted word. The narrow English text ends with "\n" and no line end.
inline constexpr Wording kNotInstruction =
    Wording(" は アセンブラ命令 でも 機械語命令 でも マクロ命令 でもない。  正しい 命令語 の記述が必要です。 ",
            " is not an assembler, machine, or macro instruction. \n")
        .En(kSetNarrow, " is not an assembler, machine, or macro instruction. \nA valid instruction code is required. \n");
inline constexpr Wording kZenSpaceInOp = Wording("Error: 全角の空白文字がある。", "Error: A full-width letter is found. ")
                                             .En(kSetNarrow, "Error: A full-width space is found.");
// The comment mark behind an instruction without operand: after the quoted
// faulty form; the wide form breaks the lines where the narrow one runs on.
inline constexpr Wording kNoOprndAfterForm = Wording("", ": ");
inline constexpr Wording kNoOprndLine2 =
    Wording("オペランドをとらない命令（NOP, RPUSH, RPOP, RET, END）の右に記述する",
            "NOP, RPUSH, RPOP, RET, and END do not take any operand, but a space at the right side. ")
        .En(kSetNarrow, "NOP, RPUSH, RPOP, RET and END do not take any operand, but a space. ");
inline constexpr Wording kNoOprndLine3 =
    Wording("コメントには、命令の直後にひとつ以上の空白と セミコロン; が必要。",
            "One space or more are expected between the opcode and a comment mark(;).");
inline constexpr Wording kNoOprndExample1 =
    Wording("例１： RPUSH ;GR1-GR7\u3000の内容をスタックへ格納 (正）", "Example 1: RPUSH ;Comments (Good)");
inline constexpr Wording kNoOprndExample2 =
    Wording("例２： RPUSH;GR1-GR7\u3000の内容をスタックへ格納 (誤）", "Example 2: RPUSH;Comments  (Error)");
inline constexpr Wording kNoOprndSpec = Wording("仕様２．１（４）表の３行目", "Spec. 2. 1, Table (4) Row 3.");
// A lowercase letter: the lead, the opcode word, the tail.
inline constexpr Wording kLowerLead = Wording("演算子 ", "A lowercase letter is found. in ")
                                          .En(kSetNarrow, "A lowercase letter is found in '");
inline constexpr Wording kLowerTail = Wording(" の中に小文字がある。", ". ").En(kSetNarrow, "'. ");
inline constexpr Wording kCommaAfterOp =
    Wording("演算子の右は空白にする。コンマは不要です。 ",
            "A space is expected at the right side of the opcode. A comma is of no use. ");

// ---- Literal figures: a blank after =+, =- or =# ---------------------------------
inline constexpr Wording kSpaceAfterSign =
    Wording("=+, =-, =# 記号の直後に空白がある。記号の直後、数字の直前にある空白を取り除くこと。",
            "A space is found just after =+, =-, or =#. Remove off the space at the right side of the literal figure. ")
        .En(kSetNarrow,
            "There is a space just after =+, =-, or =#. Remove off the space at the left side of the literal figure.");

// ---- Operand slots: a literal character constant not closed ----------------------
inline constexpr Wording kLiteRunsToEnd = Wording(": リテラル文字定数が正しく閉じていない。",
                                                  ": The literal string constant is not correctly closed. ")
                                              .En(kSetNA | kSetAP, ": A literal character constant is not correctly closed. ")
                                              .En(kSetNH, ": This literal character constant is not correctly closed. ");
inline constexpr Wording kLiteStrayAfter =
    Wording(": リテラル文字定数が正しく閉じていない。 ", ": A literal charcter constant is not correctly closed. ")
        .En(kSetNA | kSetAP, ": The literal charcter constant is not correctly closed. ");

// ---- Full-width character checks ---------------------------------------------------
// AnalystZenKakuMoziStrA / AnalystZenKMoziA (one line).
inline constexpr std::string_view kZenMoziJ1 = " の中に全角の文字がある。";
inline constexpr std::string_view kZenMoziJ2 = " CASL2では全角の文字は使えない。@\u3000";
inline constexpr std::string_view kZenMoziStrAE =
    "A full-width character is found. "
    "A full-width  character is not allowed in an identifier of CASL2. @ "
    "It should be deleted or replaced with a half-width character. ";
inline constexpr std::string_view kZenMoziAE =
    "A full-width character is found in the word. "
    "This character is not allowed in an identifier of casl2. @ "
    "Remove off the full-width character in the word. ";
// AnalystZenKakuMoziStrW: lines.
inline constexpr std::string_view kZenMoziStrWJ1 = " の中に全角の文字がある。 ";
inline constexpr std::string_view kZenMoziStrWJ2 = " CASL2では全角の文字は使えない。";
inline constexpr std::string_view kZenMoziStrWE1 = "A full-width character is found. ";
inline constexpr std::string_view kZenMoziStrWE2 = "This character is not allowed to use in CASL2. ";
inline constexpr std::string_view kZenMoziStrWE3 = "It should be deleted. ";
// AnalystZenKMoziW: lines.
inline constexpr std::string_view kZenKMoziWJ1 = " の中に全角の文字がある。";
inline constexpr std::string_view kZenKMoziWJ2 = " CASL2では全角の文字は使えない。";
inline constexpr std::string_view kZenKMoziWJ3 = " CASL2では半角の空白を使う。";
inline constexpr std::string_view kZenKMoziWE1 = "A full-width character is found in the word. ";
inline constexpr std::string_view kZenKMoziWE2 = "This character is not allowed in CASL2. ";
inline constexpr std::string_view kZenKMoziWE3 = "Remove off the full-width character. ";
inline constexpr std::string_view kZenKMoziWE4 = "A half-width space is allowed in CASL2.  ";
// AnalystZenKSpace20 / AnalystZenKSpace20W: lines (Japanese alike).
inline constexpr std::string_view kZenSpaceJ1 = " の中に全角の空白がある。";
inline constexpr std::string_view kZenSpaceJ2 = "CASL2には全角の空白は使えない。\u3000";
inline constexpr std::string_view kZenSpaceJ3 = "CASL2では半角の空白を使う。";
inline constexpr std::string_view kZenSpace20E1 = "A full-width space is found. ";
inline constexpr std::string_view kZenSpace20E2 = "It is not allowed to be used in CASL2. ";
inline constexpr std::string_view kZenSpace20E4 =
    "A full-width space should be deleted or replaced with a half-width space. ";
inline constexpr std::string_view kZenSpace20WE1 = "A full-width space in the word. ";
inline constexpr std::string_view kZenSpace20WE2 = "It is not allowed to be used in casl2. ";
inline constexpr std::string_view kZenSpace20WE4 =
    "The full-width space should be deleted or replaced with a half-width space. ";
inline constexpr std::string_view kZenSpaceCasl2E3 = "A half-width space is allowed to be used in casl2.  ";
// AnalystZenKSpace20NA / AnalystZenKSpace20NW (Japanese alike, one printed line).
inline constexpr std::string_view kZenSpaceNJ1 = " の中に全角の空白がある。";
inline constexpr std::string_view kZenSpaceNJ2 = " CASL2には全角の空白は使えない。\u3000";
inline constexpr std::string_view kZenSpaceNJ3 = " CASL2では半角の空白を使う。";
inline constexpr std::string_view kZenSpaceNAE =
    "A full-width is found. "
    "It is not allowed to be used in CASL2. "
    "The full-width space should be deleted or replaced with a half-width space.  ";
inline constexpr std::string_view kZenSpaceNWE1 = "A full-width space is found in ";
inline constexpr std::string_view kZenSpaceNWE2 = "A full-width space is not allowed to be used in CASL2. ";
inline constexpr std::string_view kZenSpaceNWE3 =
    "A full-width space should be deleted or replaced with a half-width space.  ";

}  // namespace lexer::texts

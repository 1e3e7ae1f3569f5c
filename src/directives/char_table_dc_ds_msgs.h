#pragma once
// Findings of the char-table DC and DS rows that only this pipeline has:
// its row and operand limits, the DS count's own messages and its program
// errors. The findings it shares with the other pipelines are the "NH"
// variants of the entries in dc_list_syntax_msgs.h, dc_operand_text_msgs.h,
// dc_operand_checks_msgs.h, dc_words_msgs.h and ds_directive_msgs.h.

#include "directives/directive_msgs_common.h"

namespace directives::msg {

// The DC and DS rows of all programs so far (Japanese in both languages).
// {1} DC rows, {2} DS rows, {3} their sum.
inline constexpr Msg kDcDsRowLimitN =
    Msg(Kind::Error)
        .Both("エラー： 仕様：DCとDSの行の数の合計は「最大行数の６分の１」=55 行に制限されています。\u3000{br}"
              "DC行が {1} 行あります。 {br}"
              "DS行が {2} 行あります。 {br}"
              "DCとDSの行の数の合計が {3} 行あります。 {br}"
              "メモリの節約のため削減をお願いします。 {br}");

inline constexpr Msg kNeitherDcNorDsN =
    Msg(Kind::Error).Ja("{head}DC 又は DS の記述が必要。{br}").En("{head}Either DC or DS instruction is expected. {br}");

// A 21st operand in a DC row, as the row is taken into the table.
inline constexpr Msg kDcOperandsTakenN =
    Msg(Kind::Error)
        .Ja("{head}DC アセンブラ命令のオペランドの個数が多すぎる。 "
            "このアセンブラでは 一行につき\u300020 個までに制限されています。 ただし、"
            "ここでは、一つの文字列を 1 個と数える。（独自仕様） {br}")
        .En("{head}There are too many operands of DC instruction. "
            "The number of the operand is limited to 20 in a line (Spec. of orvane). {br}"
            "Your program needs decreasing the number of DC operands. {br}");

// More than 20 operands counted in a DC row. {1} the count.
inline constexpr Msg kDcOperandsCountedN =
    Msg(Kind::Error)
        .Ja("{head}DC オペランドの数は、一行につき 20 個に制限されています。（Orvane の独自仕様）{br}"
            "{1} 個あります。{br}"
            "DC オペランドの個数を削減する必要があります。 {br}")
        .En("{head}There are too many operands of DC instruction. The number of the DC operands is limited to 20 "
            "in a line (Spec. of Orvane). There are {1} operands. Decrease the number of the operands in the "
            "line. {br}");

// The DS count: the rest of the row after a blank is a comment (a memo).
inline constexpr Msg kDsCommentN =
    Msg(Kind::Memo)
        .Ja("{head}DS 命令のオペランド（数字）の右に空白があればそれ以降はコメントとみなされる。 {br}")
        .En("{head}When there is a space at the right side of DS instruction, the followings in the line are "
            "regarded as a comment. {br}");
inline constexpr Msg kDsHexN = Msg(Kind::Error)
                                   .Ja("{head}DS 命令は 10 進数で指定する。 16 進数は使えない。{br}")
                                   .En("{head}An operand of DS must be specified in decimal. "
                                       "It cannot be specified in hexadecimal. {br}");
inline constexpr Msg kDsMinusN =
    Msg(Kind::Error)
        .Ja("{head}負の符号 は使えない。 DS 命令は 語数を ０ 以上の 10 進定数で指定する。 "
            "語数が ０ のとき 領域は確保しないが、ラベルは有効。{br}")
        .En("{head}A minus sign cannot be used. An operand of the DS assembere instructions is specified in a "
            "decimal number including zero. When it is zero, the assembler does not reserve any memory domain.  "
            "Nevertheless, a label of the DS is effective. (Spec. 2 2.3.(3)) {br}");

// A row of the block that is neither DC nor DS, met by the word steps
// (English in both languages, nothing counted). {n1} the row.
inline constexpr Msg kWordCountNotDcDsN =
    Msg(Kind::PrgError)
        .Both("Error : line {n1}: Either DC or DS shoule have been set between ret_line[1] and end_line[1] "
              "in dcds_memory_in();. {br}");
inline constexpr Msg kMemoryInNotDcDsN =
    Msg(Kind::PrgError)
        .Both("Error : line {n1}: Either DC or DS shoule have been set between ret_line[1] and end_line[1] # "
              "in dcds_memory_in();.{br}");

// An operand of no kind in the word steps (nothing counted; the line stays
// open). {n1} the row, {2} the cell.
inline constexpr Msg kWordCountBadOperandN =
    Msg(Kind::PrgError).Both("エラー： {n1} 行目： An unknown error in dc_word_kazu(i);.");
inline constexpr Msg kMemoryInBadOperandN =
    Msg(Kind::PrgError).Both("Error : line {n1}: An unknown error in dc_memory_in(i);. k={2}");

// A DC row that did not reach the DC operand table (its list was refused);
// its words are not counted.
inline constexpr Msg kDcRowNotInTableN =
    Msg(Kind::Error)
        .Ja("{head}この DC 行はオペランドの表にないので、その語を数えられない。{br}")
        .En("{head}This DC row is not in the table of DC operands, so its words cannot be counted. {br}");

}  // namespace directives::msg

#pragma once
// The findings of the char-table memory limits. The two program errors of
// CkMaxMemory print in English in both languages and end without a line
// end; the totals speak the checker's language.
//
// Arguments: {1} a number of words (or the excess).

#include "model/message.h"

namespace machine::texts {

using findings::Counter;
using findings::Kind;
using findings::Msg;

inline constexpr Msg kRowWordsUnknownCk =
    Msg(Kind::Error).Counts(Counter::None).Both("{head}Unknown error in CkMaxMemory(). ");

inline constexpr Msg kDcdsWordsOver =
    Msg(Kind::Error).Both("Prg Error: MaxMemoryDCDS < max_rl_memory_d{br}"
                          "Reduce your reserved DC and DS memory size\u3000by {1}. {br}"
                          "CkMaxMemory line=66 ");

inline constexpr Msg kLiteralWordsOver =
    Msg(Kind::Error).Both("Prg Error: MaxMemoryLiteral < max_rl_memory_l{br}"
                          "Reduce Your litereal word size by {1}. {br}"
                          "CkMaxMemory line=79 ");

inline constexpr Msg kTotalOverSimulator =
    Msg(Kind::Error)
        .Ja("{head}必要なメモリ数は、少なくても {1} 個です。 "
            "しかし、このシミレータで用意されている全メモリ数は 3500 個（パソコンのメモリの節約のため ）なので"
            "制限をこえています。 必要なメモリ数が少なくなるようにプログラムを修正してご利用ください。{br}")
        .En("{head}Your program needs {1} words in memory. "
            "This simulator has only 3500 words for the sake of simplicity. "
            "So more than 3500 words cannot be assiged to your program. "
            "Reduce the memory size reserved on your source code. {br}");

inline constexpr Msg kTotalOverComet2 =
    Msg(Kind::Error)
        .Ja("{head}必要な全メモリ数は {1} 個です。 65536 個を超えるメモリ領域は確保できない。 {br}")
        .En("{head}Your program needs {1} words in memory. "
            "The comet2 is a 16-bit machine. So it has 65536 words in all. {br}");

}  // namespace machine::texts

#pragma once
// The findings of the char-table memory image and linker. The linker's own
// errors print in English in both languages.
//
// Arguments: {1} a number of words.

#include "model/message.h"

namespace loader::texts {

using findings::Counter;
using findings::Kind;
using findings::Msg;

// A row whose word count is none of 0, 1 and 2; it lays nothing and the
// line stays open.
inline constexpr Msg kRowWordsUnknownSetMemory =
    Msg(Kind::Error).Counts(Counter::None).Both("{head}Unknown error in TGame::SetMemory(), SetMemory. ");
inline constexpr Msg kRowWordsUnknownInitial =
    Msg(Kind::Error).Counts(Counter::None).Both("{head}Unknown error in TGame::InitialSetMemory();  Game. ");

inline constexpr Msg kInitialImageOverMax = Msg(Kind::PrgError).Both("Prg. Error: MaxMemory < maxAdr\n{br}");

inline constexpr Msg kFileTooBig =
    Msg(Kind::Error)
        .Ja("{prefix}必要な全メモリ数は {1} 個です。 "
            "しかし、このシミレータで用意されている全メモリ数は 3500 個（パソコンのメモリの節約のため*）なので"
            "制限をこえています。 工夫をしてご利用ください。")
        .En("{prefix}Your program needs all the {1} words in memory. This simulator has only 3500 words in it. "
            "You should reduce the reserved memories by your program. ");

inline constexpr Msg kLinkerError =
    Msg(Kind::Error).Both("Linker Error: Your reserved memory sizehas exceeded MaxMemory(=3500).{br}"
                          "Rewrite your casl2 program a little and reduce the reserved memory size. {br}");

// An image that would pass 3500 words: this head, the total's own message,
// then one of the two tails.
inline constexpr Msg kLinkerErrorHead = Msg(Kind::Error).Both("Linker Error: ");
inline constexpr Msg kDcdsOverflowTail =
    Msg(Kind::PrgError).Both("785E3A85{br}SetMemory25 line=191 u+cs->Get_max_rl_memory_d(){br}");
inline constexpr Msg kLiteralOverflowTail =
    Msg(Kind::PrgError).Both("729E3A74{br}SetMemory25 line=207 u+cs->Get_max_rl_memory_l(){br}");

}  // namespace loader::texts

#pragma once
// WordData: one machine word that a line produces beyond its plain
// instruction words (a macro expansion, a DC or DS word), as the loaders and
// the dumps read it.

#include <cstdint>
#include <string>
#include <vector>

#include "model/compact_text.h"

struct WordData {
    std::int32_t Word = 0;    // the machine word (16-bit value)
    std::int32_t RelAdr = 0;  // address relative to the start of the program
    std::int32_t AbAdr = 0;   // absolute address
    std::int32_t SrcLine = 0; // index of the source line that produced it
    CompactText<char> WordTag;  // origin, e.g. "MacroIN", "CharConst", "DS"
    // The words the record stands for: RunKazu words of the value Word at
    // RelAdr/AbAdr + 0 .. RunKazu - 1. A DS run of n zero words is one record
    // with RunKazu n, so a large reservation costs one record; the image lays
    // its words. Every other record stands for one word.
    std::int32_t RunKazu = 1;
};

// The words a word list stands for.
inline std::int64_t WordsOf(const std::vector<WordData>& words)
{
    std::int64_t n = 0;
    for (const WordData& w : words) n += w.RunKazu;
    return n;
}

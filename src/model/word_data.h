#pragma once
// WordData: one machine word that a line produces beyond its plain
// instruction words (a macro expansion, a DC or DS word), as the loaders and
// the dumps read it.
//
// A DS line reserves up to 65035 zero words; holding one record per word
// would let a few large DS lines fill the memory of the process. Such a run
// of equal words is one record whose RunKazu says how many words it stands
// for: they lie at RelAdr, RelAdr + 1, ... (AbAdr likewise), all with the
// record's Word and tag. Every other record stands for one word. Whoever
// lays or lists the words expands a run (WordsHeld gives the total).

#include <cstdint>
#include <string>
#include <vector>

struct WordData {
    std::int32_t Word = 0;    // the machine word (16-bit value)
    std::int32_t RelAdr = 0;  // address relative to the start of the program
    std::int32_t AbAdr = 0;   // absolute address
    std::int32_t SrcLine = 0; // index of the source line that produced it
    std::string WordTag;      // origin, e.g. "MacroIN", "CharConst", "DS"
    std::int32_t RunKazu = 1; // words in a row this record stands for (a DS run); 1 otherwise
};

// The number of words a word list stands for, runs expanded.
inline std::int64_t WordsHeld(const std::vector<WordData>& words)
{
    std::int64_t n = 0;
    for (const WordData& w : words) n += w.RunKazu;
    return n;
}

#pragma once
// WordData: one machine word that a line produces beyond its plain
// instruction words (a macro expansion, a DC or DS word), as the loaders and
// the dumps read it.

#include <cstdint>
#include <string>

struct WordData {
    std::int32_t Word = 0;    // the machine word (16-bit value)
    std::int32_t RelAdr = 0;  // address relative to the start of the program
    std::int32_t AbAdr = 0;   // absolute address
    std::int32_t SrcLine = 0; // index of the source line that produced it
    std::string WordTag;      // origin, e.g. "MacroIN", "CharConst", "DS"
};

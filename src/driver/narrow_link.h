#pragma once
// The link of the narrow pipelines ("AP", "NA"), which their loops perform
// themselves: the DC words of every program, the address pass of every
// program, the total size check, then every program laid into memory.

#include "driver/mode_loop.h"

struct NarrowLink {
    ProgramStep dc_words;         // per program
    ProgramStep address_pass;     // per program, then a sum: errors give -(i+1)
    FileStep max_size_check;      // negative (it reported and counted): -2
    ProgramStep lay_into_memory;  // per program
};

// 0 when every program was laid into memory, else the negative code above.
// Absent operations are skipped.
int RunNarrowLink(TGame& game, const NarrowLink& link, int program_count);

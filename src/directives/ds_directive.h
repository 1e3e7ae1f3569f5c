#pragma once
// The DS directive of the record pipelines: the operand step and the word
// count that the opcode dispatchers call for each DS line (directives/dc_ds.h),
// and the memory step that the check drivers call for each program before the
// address pass.
//
// After the word count and after the memory step, a DS line of count n has
// operand count 1, word_kazu n, first word 0, and a word list that stands for
// n zero words: none for n = 0, else ONE WordData record (word 0, tag "DS",
// RunKazu n; see model/word_data.h). The memory step rebuilds the list on
// every run, so running it again never adds words.

#include <cstdint>

// Memory step: every DS line of program `prg` (its START line up to, not
// including, its END line) gets its count and its zero words anew. Returns 0.
int SetMryInAtDS_NWPCS(std::int32_t prg);  // "WP"
int SetMryInAtDS_NWCS(std::int32_t prg);   // "NaW", "NWW"
int SetMryInAtDS_APCS(std::int32_t prg);   // "AP"
int SetMryInAtDS_NACS(std::int32_t prg);   // "NA"

#pragma once
// The memory image of the char-table pipeline ("NH"). Its COMET2 uses the
// first 3500 words of memory; a program lies as its instruction words, then
// its DC/DS words, then its literal words, and the programs of a file lie
// one after the other.
//
// The checker holds the analysis of one program at a time, so a program is
// laid right after its analysis: once from address 0 in the check stage
// (which gives the program's size), and once at its start address in the
// link (char_table_link.h).

#include <cstdint>

#include "machine/comet2.h"
#include "model/line_access.h"
#include "model/message_base.h"

namespace loader {

// The top-level object as the image needs it: its counters and language.
struct ImageGame {
    TDspMsgBase& counters;
    int lang_index = 1;
};

// The check-stage image of the checker's current program, from address 0:
// fresh registers, the program's words, a 0 after them. maxAdr := the end
// of the words (the program's size). Returns 0.
int InitialSetMemory(const line_access::Ctx& c, Tcomet2& m, const ImageGame& game);

// Lays program i at its start address and keeps the row tables of the
// basic data (row -> address, row -> words, address -> row). Program 0
// clears the 3500 words first. Returns 0, or 3500 minus the words that did
// not fit (a negative number).
int SetMemory(const line_access::Ctx& c, Tcomet2& m, const ImageGame& game, std::int32_t i);

// A DS row without words stands at the next data word of its program in the
// row tables (3500 when none follows); it counts as one word there.
void SetAdrAtDS0(const line_access::Ctx& c, std::int32_t row);

// Start addresses of the programs: each starts where the one before ends.
// 0, or 1 when the file needs more than 3500 words (reported and counted on
// the basic data).
int SetAbAdrAtStartN(TBasicData& b);

}  // namespace loader

// The same on the global objects.
void SetAdrAtDS0(std::int32_t row);
int SetAbAdrAtStartN();

#pragma once
// The word lists that the address pass lays: each routine gives line `line`
// its index within the program and its address from the two running
// counters, rebuilds the line's word list with those addresses and advances
// both counters by the words it laid. Each returns 0.

#include <cstdint>

#include "model/basic_data.h"

namespace constants {

// A two-word line: its first and second word.
template <class Rec>
int LayTwoWords(TBasicData& b, std::int32_t line, std::int32_t& index, std::int32_t& adr);
// RPUSH: PUSH 0,GR1 .. PUSH 0,GR7, fourteen words; RPOP: POP GR7 .. POP GR1,
// seven words. Both leave the line with no operand.
template <class Rec>
int LayRpush(TBasicData& b, std::int32_t line, std::int32_t& index, std::int32_t& adr);
template <class Rec>
int LayRpop(TBasicData& b, std::int32_t line, std::int32_t& index, std::int32_t& adr);

}  // namespace constants

// The routines on the global basic data: wide lines and narrow lines.
int SetMryInAt2Words_NWCS(std::int32_t line, std::int32_t& index, std::int32_t& adr);
int SetMryInAt2WordLineA(std::int32_t line, std::int32_t& index, std::int32_t& adr);
int SetMryInAtRPUSH_NWCS(std::int32_t line, std::int32_t& index, std::int32_t& adr);
int SetMryInAtRPUSH_NACS(std::int32_t line, std::int32_t& index, std::int32_t& adr);
int SetMryInAtRPOP_NWCS(std::int32_t line, std::int32_t& index, std::int32_t& adr);
int SetMryInAtRPOP_NACS(std::int32_t line, std::int32_t& index, std::int32_t& adr);

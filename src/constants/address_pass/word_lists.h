#pragma once
// The word lists that the address pass lays: each routine gives line `line`
// its index within the program and its address from the two running
// counters, rebuilds the line's word list with those addresses and advances
// both counters by the words it laid. Each returns 0.

#include <array>
#include <cstdint>

#include "model/basic_data.h"
#include "model/opcode_table.h"

namespace constants {

// The words of the RPUSH and RPOP expansions: PUSH 0,GR1 .. PUSH 0,GR7 (a
// code word and an address word each), and POP GR7 .. POP GR1.
constexpr std::array<std::int32_t, 14> RpushWords()
{
    std::array<std::int32_t, 14> words{};
    const int push = casl::Info(casl::Op::PUSH).code_adr;
    for (int r = 1; r <= 7; ++r) words[static_cast<std::size_t>(2 * (r - 1))] = casl::FirstWord(push, 0, r);
    return words;
}
constexpr std::array<std::int32_t, 7> RpopWords()
{
    std::array<std::int32_t, 7> words{};
    const int pop = casl::Info(casl::Op::POP).code_adr;
    for (int r = 7; r >= 1; --r) words[static_cast<std::size_t>(7 - r)] = casl::FirstWord(pop, r, 0);
    return words;
}
static_assert(RpushWords()[0] == 0x7001 && RpushWords()[13] == 0 && RpopWords()[0] == 0x7170);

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

#pragma once
// The address pass of one program: every line gets its index within the
// program and its address, every address operand is resolved (constants/
// address_constant.h), the word lists are rebuilt with the final addresses,
// RPUSH, RPOP, IN and OUT are laid out, and the literal pool follows the
// program's last line. The program record then holds its word count, last
// address and pool start; the next program starts after the pool; after the
// last program the reserved size of the memory image is set.
//
// The pass runs twice per assembly, as the last step of the check driver and
// again in the link step, program after program. Every run rebuilds what it
// writes, so with the same lines the second run gives the same layout; a
// label further down a program resolves in the second run, whose lines hold
// the addresses of the first.
//
// The location counter may not pass the words that programs may use (65035,
// below the stack area): the pass stops with the size error as soon as it
// does, so no address beyond the memory is ever laid.

#include <cstdint>

#include "constants/address_constant.h"
#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/member_table.h"

namespace constants {

// The words all programs together may use: the memory less the stack area.
inline constexpr std::int32_t kProgramWordsLimit = 65035;

// What differs between the pipelines' passes: the members they call and how
// they print (the pipeline's texts in address_pass_texts.h).
struct AddressPassDesc {
    findings::Pipeline pipe;
    const AdrConstDesc* adr_const;
    // The START operand check: (program, START line, 2) -> 0 when accepted.
    int (*start_operand)(std::int32_t prg, std::int32_t line, std::int32_t two);
    // The IN/OUT operand check (line, operand 1 or 2) and expansion (line).
    int (*in_out_operand)(std::int32_t line, std::int32_t k);
    int (*in_out_words)(std::int32_t line);
};

extern const AddressPassDesc kAddressPassNA;
extern const AddressPassDesc kAddressPassAP;
extern const AddressPassDesc kAddressPassNW;
extern const AddressPassDesc kAddressPassWP;

// 0 when the whole program was laid out; -1 after an unknown opcode or the
// size error (the pass stops at that line; findings are counted).
template <class A>
int AddressPass(const line_access::Ctx& c, const AddressPassDesc& d, std::int32_t prg);

}  // namespace constants

// The members, on program i: name, template, access, description. The link
// step calls them too, once per program in program order.
#define CONSTANTS_ADDRESS_PASS_MEMBERS(X)                                           \
    X(AdrCk53NACS, constants::AddressPass, NarrowInline, constants::kAddressPassNA) \
    X(AdrCk53APCS, constants::AddressPass, NarrowBuffer, constants::kAddressPassAP) \
    X(AdrCk53NWCS, constants::AddressPass, WideInline, constants::kAddressPassNW)   \
    X(AdrCk53NWPCS, constants::AddressPass, WideBuffer, constants::kAddressPassWP)

CONSTANTS_ADDRESS_PASS_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)

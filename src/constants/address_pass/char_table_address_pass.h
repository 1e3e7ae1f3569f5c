#pragma once
// The address pass of the char-table pipeline ("NH"). It gives the rows of
// the current program no addresses of their own (the linker lays a program
// out from its word counts: code words, then DC/DS words, then literal
// words); it computes addresses by the same rule:
//
//   a label on row i:  the program's start + the words of the rows from
//                      START up to, not including, row i;
//   literal word k:    the program's start + its code words + its DC/DS
//                      words + k.
//
// On the way it resolves the address operand of every two-word instruction
// into the row's second word, lays the literals into the literal word list
// and enters their addresses in the address-to-row table, and appends the
// words of RPUSH and RPOP (and, through the IN/OUT expansion, of IN and OUT)
// to the macro word list. The macro word list is bounded: an expansion that
// would pass its end is reported as a program too large for the mode, and
// nothing of it is appended.
//
// The check driver runs the pass once per program with every start address
// 0; the link runs it again once the start addresses are known.

#include <cstdint>

#include "model/line_access.h"

namespace constants {

// The services of other steps that the pass calls, by row (their results
// are not looked at): the START operand check and the IN/OUT operand check
// and expansion.
struct CharTableAddressPassDesc {
    int (*start_operand)(std::int32_t row, std::int32_t one);
    int (*in_out_operand)(std::int32_t row, std::int32_t k);
    int (*in_out_words)(std::int32_t row);
};

// The char table's own services.
extern const CharTableAddressPassDesc kAddressPassNH;

// 0 when every row of the program's code part was handled, 1 after an
// unknown opcode (reported; the pass stops there). Failed address operands
// are counted, not returned.
int AdrCk3(const line_access::Ctx& c, const CharTableAddressPassDesc& d, std::int32_t prg);

// Operand k (1 or 2) of row `row` resolved into the row's second word: a
// label of the program or a program's name, "#hhhh", a decimal constant with
// or without a sign, or a literal. 1 after the findings that stop it (too
// long, undefined, "#" alone, a non-digit in a decimal, a literal that is
// none); 0 otherwise, also after findings that still give a value.
int CkAdrConstN(const line_access::Ctx& c, std::int32_t row, std::int32_t k);

// A decimal literal "=[+|-]ddd" and a character literal "='...'" into the
// literal word list; the row's second word is the address of the (first)
// word. 0.
int SetLiteralWordN(const line_access::Ctx& c, std::int32_t row, std::int32_t k);
int SetLiteStrConstN(const line_access::Ctx& c, std::int32_t row, std::int32_t k);

}  // namespace constants

// The members on the global objects.
int AdrCk3(std::int32_t prg);
int CkAdrConstN(std::int32_t row, std::int32_t k);
int SetLiteralWordN(std::int32_t row, std::int32_t k);
int SetLiteStrConstN(std::int32_t row, std::int32_t k);

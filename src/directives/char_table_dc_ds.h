#pragma once
// The DC and DS rows of the char-table pipeline ("NH"). A program's DC and
// DS rows form one block, from its first DC/DS row up to its END row, and
// are checked and laid out as a block on the fixed tables:
//
//   dcds10N       the rows brought into one form: blanks folded, comments
//                 cut, every character constant closed and not empty;
//   dcds30N       the file's DC/DS row limit, then each row: a DC row's
//                 operand list (dc40N) taken into the DC operand table and
//                 checked operand by operand (dcTakeOutOperand), a DS row's
//                 count (ds10);
//   dcdsWordKazu40  the words of every row;
//   dcds_memory_in  the words themselves, in dcds_word.
//
// The operand checks of a DC row are the shared DC operand checks
// (dc_ds_steps.h) with the char table's description and label lookup.
//
// Every table is bounded: the DC operand table holds 55 rows of 20
// operands (the row limit keeps a 56th row out), dcds_word 3500 words (the
// count goes on past it and the program's size check reports it), and a DC
// row missing from the table is reported, never read past the table's end.

#include <cstdint>

#include "model/line_access.h"

namespace directives {

int dcds10N(const line_access::Ctx& c, std::int32_t prg);
int dcds30N(const line_access::Ctx& c, std::int32_t prg);
int dc40N(const line_access::Ctx& c, std::int32_t row, std::int32_t column);
int dcTakeOutOperand(const line_access::Ctx& c, std::int32_t row, std::int32_t column);
int ds10(const line_access::Ctx& c, std::int32_t row, std::int32_t column);
// The operand checks of the DC operand table's slot.
int CkDC33(const line_access::Ctx& c, std::int32_t slot);

int dcdsWordKazu40(const line_access::Ctx& c, std::int32_t prg);
int dc_word_kazu(const line_access::Ctx& c, std::int32_t row);
int dcds_memory_in(const line_access::Ctx& c, std::int32_t prg);
int dc_memory_in(const line_access::Ctx& c, std::int32_t row);

}  // namespace directives

// The steps the check driver and the link call, on the global objects.
int dcds10N(std::int32_t prg);
int dcds30N(std::int32_t prg);
int dcdsWordKazu40(std::int32_t prg);
int dcds_memory_in(std::int32_t prg);

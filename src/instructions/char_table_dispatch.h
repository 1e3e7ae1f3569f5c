#pragma once
// The opcode analysis and the instruction walk of the char-table pipeline
// ("NH"), which does in two steps what line analysis and the opcode
// dispatch do for the record pipelines:
//
//   AnalystOP  cuts the opcode word out of every row of the file into the
//              opcode cells (at most five characters), checks the words of
//              the current program against the instruction words, finds the
//              program's first DC/DS row and requires only DC and DS rows
//              from there up to END;
//   OpCk       walks the program's rows but its DC/DS block and routes each
//              to the check of its instruction (instructions/dispatch.h),
//              which encodes the row in the checker's tables.
//
// Every scan stops at the table's 330 rows: a file that fills them gets no
// end mark after its last row.

#include <cstdint>

#include "model/line_access.h"

namespace instructions {

// 0 when the program's words and its DC/DS block are in order, else 1.
int AnalystOP(const line_access::Ctx& c, std::int32_t prg);
// Always 0.
int OpCk(const line_access::Ctx& c, std::int32_t prg);

}  // namespace instructions

// The members on the global objects: the program index.
int AnalystOP(std::int32_t prg);
int OpCk(std::int32_t prg);

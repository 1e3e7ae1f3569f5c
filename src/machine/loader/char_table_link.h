#pragma once
// The link of the char-table pipeline ("NH"). The checker holds one
// program's analysis at a time, so the link runs each program's analysis
// again, gives its labels their absolute addresses, resolves its address
// operands and literals with the address pass, and lays it at its start
// address (char_table_image.h).
//
// The analysis prints its findings again as it runs. A program whose
// analysis counts an error this time is not laid: the link fails, so that
// no image is dumped or run that the checks have refused.

#include <cstdint>
#include <functional>
#include <vector>

#include "machine/comet2.h"
#include "machine/loader/char_table_image.h"
#include "machine/loader/link.h"
#include "model/line_access.h"

namespace loader {

using ProgramStepN = std::function<int(std::int32_t program)>;

// What the link runs on each program before laying it; the mode's
// description lists the steps, beside those of its check driver.
struct CharTableLinkSteps {
    std::vector<ProgramStepN> analysis;  // in order; results not looked at
    ProgramStepN address_pass;           // AdrCk3
};

// Lays every program of the file: 0 (or more) when all are laid; the
// negative result of SetMemory when a program did not fit (reported and
// counted on the game); -(i+1) when the analysis of program i counted an
// error again.
int Link2(const line_access::Ctx& c, Tcomet2& m, const LinkGame& game, int lang_index,
          const CharTableLinkSteps& steps);

// Program i becomes the current program of the checker and of the basic
// data's tables, its first DC/DS row its END row until the opcode analysis
// finds it; the checker's tables of the previous program are emptied. The
// check driver and the link both start a program so.
void MakeCurrentN(const line_access::Ctx& c, std::int32_t i);

// Absolute addresses of the labels of the checker's current program, which
// starts at `start`: a label's row lies after the words of the rows above it.
void SetLabelAdrsN(const line_access::Ctx& c, std::int32_t start);

}  // namespace loader

#pragma once
// The literals of the char-table pipeline ("NH") in its operand editor, on
// the rows of the current program's code (its START row up to its first
// DC/DS row); its blanks after a sign (editLiteN) and its literal syntax pass
// (CkLiteralN) are members of those families (sign_blanks.h,
// literal_syntax.h):
//
//   literal2mNCS  the end of a character literal for the operand editor:
//                 its closing apostrophe, then the rest of the row without
//                 its comment;
//   editOprndN    the operand editor: the first character literal of a row
//                 is taken whole (literal2mNCS ends it); up to the row's
//                 first "=" one blank after a sign or a comma goes and a ';'
//                 ends the row.
//
// Its finding is the char table's variant of the unclosed literal of the
// other pipelines.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/line_access.h"

namespace constants {

// Always 0.
int editOprndN(const line_access::Ctx& c, std::int32_t prg);

// `text` is row `row` being rewritten by its caller, who has copied the
// literal's characters up to `w`; `r` is on the closing apostrophe, or at
// the end when there is none (reported). Ends `text` at the new end.
// Always 1.
int literal2mNCS(const line_access::Ctx& c, std::int32_t row, std::string& text, std::size_t& w, std::size_t& r);

}  // namespace constants

// The members on the global objects: the program index.
int editOprndN(std::int32_t prg);

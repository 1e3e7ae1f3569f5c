#pragma once
// Blanks after a literal's sign: "+", "-" or "#" is written right before its
// digits. The pass reports the first line of a program whose working text
// holds "+", "-" or "#" followed by a blank or a TAB (unless an apostrophe
// comes before the first sign), counts one error and stops there. It changes
// no text.
//
// The char table's member edits its code rows instead (up to the program's
// first DC/DS row), in four passes over the rows: the blanks and TABs after
// the row's first "=" go, then those after "=+" or "=-"; "=#" and a blank is
// reported for every such row; and up to the "=" every run of blanks and TABs
// keeps its first character.

#include <cstdint>

#include "model/finding_pipeline.h"
#include "model/line_access.h"
#include "model/member_table.h"

namespace constants {

struct SignBlankDesc {
    findings::Pipeline pipe;
    // The char table's rows are edited as said above.
    bool edits_rows = false;
};

extern const SignBlankDesc kSignBlankNarrow;  // "NA", "AP"
extern const SignBlankDesc kSignBlankWide;    // "NaW"/"NWW", "WP"
extern const SignBlankDesc kSignBlankN;       // "NH"

// -1 after the finding, 0 when no line has one (the char table: 0).
template <class A>
int CheckSignBlanks(const line_access::Ctx& c, const SignBlankDesc& d, std::int32_t prg);

}  // namespace constants

// The members, on program i: name, template, access, description.
#define CONSTANTS_SIGN_BLANK_MEMBERS(X)                                                  \
    X(edit50NACS, constants::CheckSignBlanks, NarrowInline, constants::kSignBlankNarrow) \
    X(edit50NWCS, constants::CheckSignBlanks, WideInline, constants::kSignBlankWide)     \
    X(editLiteN, constants::CheckSignBlanks, CharTable, constants::kSignBlankN)

CONSTANTS_SIGN_BLANK_MEMBERS(ORVANE_DECLARE_INDEX_MEMBER)
